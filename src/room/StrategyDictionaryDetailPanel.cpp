/*
 * Fills in the detail view of one talk line. Values go in through the label index kept by the base
 * panel, while the tab strip is looked up again on each request instead of being cached.
 */
#include "room/StrategyDictionaryDetailPanel.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Panel.h"
#include "ui/FollowerListTabHelper.h"

#include <string>

namespace zantho {

// A value of 5 becomes "[00FF00]5"; zero and negative values take the white prefix, so -3 becomes
// "[FFFFFF]-3".
void StrategyDictionaryDetailPanel::SetBasicRecognition(int32_t value) {
  m_UIs.SetLabel("BasicRecognitionValue",
                 std::string(value > 0 ? "[00FF00]" : "[FFFFFF]") + std::to_string(value));
}

FollowerListTabHelper* StrategyDictionaryDetailPanel::Tabs() const {
  const platform::GameObject* tabs = GetGameObject().Find(CONST_TabListPath);
  return tabs != nullptr ? tabs->GetComponent<FollowerListTabHelper>() : nullptr;
}

// Changes only the alpha, so the panel's object stays active; a null panel or one without a widget
// is skipped.
void StrategyDictionaryDetailPanel::SetOpaque(UiPanelHelper* panel, bool opaque) {
  platform::Panel* widget = panel != nullptr ? panel->Panel() : nullptr;
  if (widget != nullptr) widget->SetAlpha(opaque ? 1.0f : 0.0f);
}

}  // namespace zantho

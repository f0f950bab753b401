/*
 * Looks up the day buttons and the pop-up in SetupStructure and keeps weak references to them.
 * Later calls go through those references and do nothing, or report "not shown", when an object is
 * absent. Showing a day or the pop-up means switching its object active. In demonstration mode a
 * timer component closes the pop-up, and requests to hide it are ignored.
 */
#include "room/CalanderPanel.h"

#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/SceneFind.h"
#include "ui/TimedDisable.h"

namespace zantho {

void CalanderPanel::SetupStructure() {
  PanelHelper::SetupStructure();
  for (std::size_t i = 0; i < m_DayControls.size(); ++i) {
    m_DayControls[i].Reset(
        SceneFind::ComponentFind<platform::Button>(&GetGameObject(), CONST_DayControlPaths[i]));
    // ShowDay reads the reference stored just above, so it has to come second. Each day starts
    // hidden until it is shown explicitly.
    ShowDay(static_cast<CalanderDay>(i), false);
  }
  m_Popup.Reset(SceneFind::ObjectFind(&GetGameObject(), CONST_PopupPath));
}

platform::Button* CalanderPanel::DayControl(CalanderDay day) const {
  // A negative value would become a huge index in this cast, so the one upper bound test below
  // rejects both ends.
  const auto index = static_cast<std::size_t>(day);
  return index < m_DayControls.size() ? m_DayControls[index].Get() : nullptr;
}

void CalanderPanel::ShowDay(CalanderDay day, bool show) const {
  if (platform::Button* control = DayControl(day)) control->GetGameObject().SetActive(show);
}

bool CalanderPanel::IsDayShown(CalanderDay day) const {
  const platform::Button* control = DayControl(day);
  return control != nullptr && control->GetGameObject().ActiveSelf();
}

void CalanderPanel::SetTitle(std::string_view text) { m_UIs.SetLabel("Title", text); }

void CalanderPanel::SetPressedActivity(std::string_view title, std::string_view description) {
  m_UIs.SetLabel("ActivityTitle", title);
  m_UIs.SetLabel("ActivityDescription", description);
}

void CalanderPanel::ShowPopupMenu(bool show) {
  platform::GameObject* popup = m_Popup.Get();
  if (popup == nullptr) return;
  if (ZanthoStaticData::s_DemoModeIsActive) {
    // Nobody holds a day in the demonstration: the pop-up goes by itself.
    if (!show) return;
    // A timer already on the pop-up is reused, so repeated showings do not stack several.
    if (popup->GetComponent<SecToDisable>() == nullptr)
      popup->AddComponent<SecToDisable>().SetWaitTime(CONST_DemoPopupSec);
  }
  popup->SetActive(show);
}

bool CalanderPanel::IsPopupShown() const {
  const platform::GameObject* popup = m_Popup.Get();
  return popup != nullptr && popup->ActiveSelf();
}

}  // namespace zantho

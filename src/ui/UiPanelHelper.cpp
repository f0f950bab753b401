/*
 * Collects a panel's parts once, at creation, and afterwards works from the stored handles. A
 * panel may lack a tween or a close button path: the calls that need the missing part then do
 * nothing or answer a neutral value.
 */
#include "ui/UiPanelHelper.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TweenTypes.h"
#include "ui/SceneFind.h"

namespace zantho {

void UiPanelHelper::Show(bool show) {
  if (platform::TweenAlpha* tween = m_TweenAlpha.Get()) tween->Play(show);
}

float UiPanelHelper::PanelAlpha() const {
  const platform::Panel* panel = m_Panel.Get();
  return panel != nullptr ? panel->Alpha() : 0.0f;
}

void UiPanelHelper::SetupStructure() {
  m_Panel.Reset(GetGameObject().GetComponent<platform::Panel>());
  m_TweenAlpha.Reset(GetGameObject().GetComponent<platform::TweenAlpha>());
  if (!CloseButtonPath.empty()) SetupCloseButton(CloseButtonPath);
  // Indexing happens at this moment, so widgets inactive now are missing from m_UIs until it
  // parses again.
  m_UIs.SetupObj(&GetGameObject());
}

void UiPanelHelper::SetupCloseButton(std::string_view path) {
  m_CloseButton.Reset(SceneFind::ComponentFind<platform::Button>(&GetGameObject(), path));
}

void UiPanelHelper::Fields(platform::FieldVisitor& v) { v("CloseButtonPath", CloseButtonPath); }

void UiPanelHelper::Methods(platform::MethodList& m) {
  // The listed methods take no argument, so Show(bool) appears under two names.
  m("Show", [this] { Show(true); });
  m("Hide", [this] { Show(false); });
}

}  // namespace zantho

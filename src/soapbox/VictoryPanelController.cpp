/*
 * Fills the end panel's labels and fades the panel and its continue button. The public operations
 * run the one-time setup first, so a caller may reach the panel before its Start. The parts are
 * held weakly and checked at each use, so a missing one just skips its step.
 */
#include "soapbox/VictoryPanelController.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TweenTypes.h"
#include "ui/SceneFind.h"

namespace zantho {

namespace {
constexpr std::string_view CONST_ContinueButton = "ContinueButton";
}

void VictoryPanelController::SetupStructure() {
  if (m_IsInitialized) return;
  // Set before the lookups, so a part not found now is not searched for again.
  m_IsInitialized = true;
  m_TweenAlpha.Reset(GetGameObject().GetComponent<platform::TweenAlpha>());
  m_UIs.SetupObj(&GetGameObject());
  m_ContinueButtonTweenAlpha.Reset(
      SceneFind::ComponentFind<platform::TweenAlpha>(&GetGameObject(), CONST_ContinueButton));
  m_ContinueButton.Reset(SceneFind::ComponentFind<platform::Button>(&GetGameObject(), CONST_ContinueButton));
}

void VictoryPanelController::SetLabel(std::string_view key, std::string_view text) {
  SetupStructure();
  m_UIs.SetLabel(key, text);
}

void VictoryPanelController::SetLabelEnable(std::string_view key, bool enable) {
  SetupStructure();
  if (platform::Label* label = m_UIs.GetFirstLabel(key)) label->SetEnabled(enable);
}

void VictoryPanelController::ShowVictoryPanel(bool show) {
  SetupStructure();
  m_IsShown = show;
  if (platform::Button* button = m_ContinueButton.Get()) button->SetInteractive(show);
  if (show) {
    if (platform::TweenAlpha* fade = m_ContinueButtonTweenAlpha.Get()) {
      // Rewound first so that each showing replays the button's fade from its start; hiding leaves
      // this tween alone.
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
  if (platform::TweenAlpha* fade = m_TweenAlpha.Get()) fade->Play(show);
}

}  // namespace zantho

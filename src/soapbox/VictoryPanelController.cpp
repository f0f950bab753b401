#include "soapbox/VictoryPanelController.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/TweenTypes.h"
#include "ui/SceneFind.h"

namespace zantho {

void VictoryPanelController::SetupStructure() {
  if (m_IsInitialized) return;
  m_IsInitialized = true;
  m_TweenAlpha.Reset(GetGameObject().GetComponent<platform::TweenAlpha>());
  m_UIs.SetupObj(&GetGameObject());
  m_ContinueButtonTweenAlpha.Reset(
      SceneFind::ComponentFind<platform::TweenAlpha>(&GetGameObject(), "ContinueButton"));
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
  if (show) {
    if (platform::TweenAlpha* fade = m_ContinueButtonTweenAlpha.Get()) {
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
  if (platform::TweenAlpha* fade = m_TweenAlpha.Get()) fade->Play(show);
}

}  // namespace zantho

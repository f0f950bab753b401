#pragma once
// The end panel of a session: its fade, its labels by name and its "ContinueButton"
// child, which fades in and takes taps only while the panel shows (the panel sits in the
// scene, transparent, all through the session). Parts are found when the scene starts,
// or at the first use when the session reaches the panel before that.

#include "platform/core/Behaviour.h"
#include "ui/UiCollector.h"

#include <string_view>

namespace platform {
class Button;
class TweenAlpha;
}  // namespace platform

namespace zantho {

class VictoryPanelController : public platform::Behaviour {
 public:
  void SetupStructure();
  void SetLabel(std::string_view key, std::string_view text);
  // Enables or disables the first label of that name.
  void SetLabelEnable(std::string_view key, bool enable);
  void ShowVictoryPanel(bool show);
  // Whether the panel was last asked to show.
  bool IsShown() const { return m_IsShown; }
  const UiCollector& UIs() const { return m_UIs; }
  // The session binds its way back to the room to this.
  platform::Button* ContinueButton() {
    SetupStructure();
    return m_ContinueButton.Get();
  }

 protected:
  void Start() override { SetupStructure(); }

 private:
  bool m_IsInitialized = false;
  bool m_IsShown = false;
  platform::Weak<platform::TweenAlpha> m_TweenAlpha;
  UiCollector m_UIs;
  platform::Weak<platform::TweenAlpha> m_ContinueButtonTweenAlpha;
  platform::Weak<platform::Button> m_ContinueButton;
};

}  // namespace zantho

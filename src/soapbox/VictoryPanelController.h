#pragma once
// The end panel of a session: its fade, its labels by name and the fade of its
// "ContinueButton" child. Parts are found when the scene starts, or at the first use
// when the session reaches the panel before that.

#include "platform/core/Behaviour.h"
#include "ui/UiCollector.h"

#include <string_view>

namespace platform {
class TweenAlpha;
}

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

 protected:
  void Start() override { SetupStructure(); }

 private:
  bool m_IsInitialized = false;
  bool m_IsShown = false;
  platform::Weak<platform::TweenAlpha> m_TweenAlpha;
  UiCollector m_UIs;
  platform::Weak<platform::TweenAlpha> m_ContinueButtonTweenAlpha;
};

}  // namespace zantho

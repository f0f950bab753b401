#pragma once
// The banner that announces a used skill: its name and its call slide in and fade in,
// and leave by themselves after 2 s. Lives on "SkillAnimationZone".

#include "platform/core/Behaviour.h"
#include "ui/CountDownTimer.h"

#include <string>
#include <string_view>

namespace platform {
class Label;
class TweenAlpha;
class TweenPosition;
}  // namespace platform

namespace zantho {

class SkillAnimationController : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_BackgroundPath = "Background";
  static constexpr std::string_view CONST_SkillNamePath = "Background/SkillName";
  static constexpr std::string_view CONST_SkillCallPath = "Background/SkillCall";
  static constexpr float CONST_ShowSec = 2.0f;

  std::string SkillName() const;
  std::string SkillCall() const;
  void SetSkillName(std::string text);
  void SetSkillCall(std::string text);
  // Shows or hides the banner; shown with `startTimer` it hides itself after 2 s.
  void ShowUI(bool show, bool startTimer);
  bool IsShown() const { return m_Shown; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  platform::Weak<platform::TweenAlpha> m_Alpha;
  platform::Weak<platform::TweenPosition> m_Enter;
  platform::Weak<platform::Label> m_SkillName;
  platform::Weak<platform::Label> m_SkillCall;
  CountDownTimer m_Timer{CONST_ShowSec};
  bool m_Shown = false;
};

}  // namespace zantho

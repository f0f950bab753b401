#pragma once
// Replays an alpha tween every m_WaitSec seconds: forwards, then back once it has
// finished. It waits while its watched panel is invisible (the interval runs on).

#include "platform/core/Behaviour.h"
#include "ui/CountDownTimer.h"

namespace platform {
class Panel;
class TweenAlpha;
}  // namespace platform

namespace zantho {

class UiTweenTimer : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Weak<platform::Panel> m_DetectActive;
  platform::Weak<platform::TweenAlpha> m_Tween;
  float m_WaitSec = 10.0f;
  bool m_IsForward = false;
  CountDownTimer m_WaitTimer;
};

}  // namespace zantho

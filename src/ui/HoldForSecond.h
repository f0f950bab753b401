#pragma once
// A control that acts once it has been held down for a second: pressing it starts the
// count, releasing it stops the count, so a shorter press does nothing. It acts once per
// hold and then shows its target object.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "ui/CountDownTimer.h"

namespace zantho {

class HoldForSecond : public platform::Behaviour {
 public:
  static constexpr float CONST_HoldSec = 1.0f;

  void Fields(platform::FieldVisitor& v) override { v("m_Target", m_Target); }

 protected:
  // What a long enough hold does, before the target is shown.
  virtual void Handler_Held() = 0;

  void OnPress(bool pressed) override;
  void Update() override;

 private:
  platform::Weak<platform::GameObject> m_Target;
  CountDownTimer m_PressDownTimer{CONST_HoldSec};
};

}  // namespace zantho

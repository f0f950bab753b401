#pragma once
// A hidden press-and-hold control: held for a second, it switches on demonstration mode.

#include "platform/core/Behaviour.h"
#include "ui/CountDownTimer.h"

namespace zantho {

class ConfigOnHoldActiveDemoMode : public platform::Behaviour {
 public:
  static constexpr float CONST_HoldSec = 1.0f;

  void Fields(platform::FieldVisitor& v) override { v("m_Target", m_Target); }

 protected:
  void OnPress(bool pressed) override;
  void Update() override;

 private:
  platform::Weak<platform::GameObject> m_Target;
  CountDownTimer m_PressDownTimer{CONST_HoldSec};
};

}  // namespace zantho

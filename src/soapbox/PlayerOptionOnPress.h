#pragma once
// The hold detector on a talk option: a press held for the hold time raises onHold once
// with the button's name (the hold preview of the option's effect).

#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"
#include "ui/CountDownTimer.h"

#include <string_view>

namespace zantho {

class PlayerOptionOnPress : public platform::Behaviour {
 public:
  platform::HandlerList<std::string_view> onHold;

  // The tutorial holds for a shorter time.
  void SetHoldTimer(float seconds) { m_PressDownTimer.SetIntervalSec(seconds); }
  bool IsArmed() const { return m_IsArmed; }

  static constexpr float CONST_HoldSec = 1.0f;

 protected:
  void OnPress(bool pressed) override;
  // A hidden button gets no release: without this it would fire its hold as soon as it is
  // shown again for another line.
  void OnDisable() override { m_IsArmed = false; }
  void Update() override;

 private:
  CountDownTimer m_PressDownTimer{CONST_HoldSec};
  bool m_IsArmed = false;
};

}  // namespace zantho

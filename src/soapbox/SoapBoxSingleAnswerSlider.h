#pragma once
// The one-option interface: a horizontal slide across the panel says the option (to the
// right) or throws it away (to the left).

#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"

#include <glm/vec2.hpp>

namespace zantho {

class SoapBoxSingleAnswerSlider : public platform::Behaviour {
 public:
  platform::HandlerList<> onSlideRight;
  platform::HandlerList<> onSlideLeft;

  // Pixels the pointer must travel sideways between press and release.
  static constexpr float CONST_Threashold = 50.0f;

 protected:
  void OnPress(bool pressed) override;

 private:
  bool m_IsPress = false;
  glm::vec2 m_PressMousePosition{0.0f};
};

}  // namespace zantho

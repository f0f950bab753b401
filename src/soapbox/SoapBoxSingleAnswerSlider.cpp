/*
 * Turns a press and its release into a left or right slide by the sideways distance between them;
 * vertical travel is ignored.
 */
#include "soapbox/SoapBoxSingleAnswerSlider.h"

#include "platform/core/Input.h"

#include <cmath>

namespace zantho {

void SoapBoxSingleAnswerSlider::OnPress(bool pressed) {
  const glm::vec2 pointer = platform::Input::PointerPosition();
  if (pressed) {
    m_IsPress = true;
    m_PressMousePosition = pointer;
    return;
  }
  if (!m_IsPress) return;
  m_IsPress = false;
  const float moved = pointer.x - m_PressMousePosition.x;
  // Exactly 50 pixels either way still counts as no slide.
  if (std::abs(moved) <= CONST_Threashold) return;
  if (moved > 0.0f) {
    onSlideRight();
  } else {
    onSlideLeft();
  }
}

}  // namespace zantho

/*
 * A press restarts the timer and arms the button, a release disarms it, and Update raises onHold
 * if the time runs out first.
 */
#include "soapbox/PlayerOptionOnPress.h"

#include "platform/time/GameClock.h"

namespace zantho {

void PlayerOptionOnPress::OnPress(bool pressed) {
  if (pressed) m_PressDownTimer.Rewind(platform::GameClock::Time());
  m_IsArmed = pressed;
}

void PlayerOptionOnPress::Update() {
  if (!m_IsArmed || !m_PressDownTimer.IsReady(platform::GameClock::Time())) return;
  // Lowered before the handlers run, so they already see IsArmed as false.
  m_IsArmed = false;
  onHold(GetGameObject().Name());
}

}  // namespace zantho

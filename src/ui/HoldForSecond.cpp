/*
 * Restarts a one-second countdown on every press and polls it in Update, which fires the hold.
 */
#include "ui/HoldForSecond.h"

#include "platform/time/GameClock.h"

namespace zantho {

void HoldForSecond::OnPress(bool pressed) {
  m_PressDownTimer.Active(pressed);
  if (pressed) m_PressDownTimer.Rewind(platform::GameClock::Time());
}

void HoldForSecond::Update() {
  if (!m_PressDownTimer.IsActive() || !m_PressDownTimer.IsReady(platform::GameClock::Time())) return;
  // Disarmed before the handler runs, so a button kept down fires only once.
  m_PressDownTimer.Active(false);
  Handler_Held();
  if (platform::GameObject* target = m_Target.Get()) target->SetActive(true);
}

}  // namespace zantho

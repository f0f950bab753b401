/*
 * Derives the time left and the time gone by from the due time and the caller's clock;
 * neverNegative raises results below 0 to 0.
 */
#include "ui/CountDownTimer.h"

namespace zantho {

float CountDownTimer::RemainingTime(float now, bool neverNegative) const {
  const float remaining = m_NextTime - now;
  return neverNegative && remaining <= 0.0f ? 0.0f : remaining;
}

float CountDownTimer::Elapsedtime(float now, bool neverNegative) const {
  // With an interval of 5 and a due time of 17, at 14 this gives 5 - (17 - 14) = 2.
  const float elapsed = m_IntervalSec - (m_NextTime - now);
  return neverNegative && elapsed <= 0.0f ? 0.0f : elapsed;
}

}  // namespace zantho

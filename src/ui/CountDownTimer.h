#pragma once
// The game's one timer: an interval and a due time, against a clock the caller
// passes in (normally the game time in seconds).

#include <limits>

namespace zantho {

class CountDownTimer {
 public:
  // Without an interval the period is the largest float, so a rewound timer is
  // never due again; a timer never rewound is due at 0, so it is ready at once.
  CountDownTimer() = default;
  explicit CountDownTimer(float intervalSec) : m_IntervalSec(intervalSec) {}

  void Rewind(float now) { m_NextTime = now + m_IntervalSec; }
  // A negative value brings the due time forward.
  void Postpone(float sec) { m_NextTime += sec; }
  void PostponeNextTime(float sec) { m_NextTime += sec; }

  bool IsReady(float now) const { return m_NextTime < now; }
  float RemainingTime(float now, bool neverNegative) const;
  float Elapsedtime(float now, bool neverNegative) const;

  // A flag for the owner's use; the timer's own operations ignore it.
  void Active(bool set) { m_IsActive = set; }
  bool IsActive() const { return m_IsActive; }
  void SetIsActive(bool set) { m_IsActive = set; }

  float NextTime() const { return m_NextTime; }
  float IntervalSec() const { return m_IntervalSec; }
  // Does not move the due time; the next Rewind uses it.
  void SetIntervalSec(float sec) { m_IntervalSec = sec; }

 private:
  bool m_IsActive = false;
  float m_NextTime = 0.0f;
  float m_IntervalSec = std::numeric_limits<float>::max();
};

}  // namespace zantho

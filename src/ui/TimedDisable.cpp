/*
 * Hides or destroys an object once its due time has passed. Both behaviours pass their own due
 * time to DueOnceShown on every Update, and it holds either a game time or CONST_NotArmed.
 */
#include "ui/TimedDisable.h"

#include "platform/time/GameClock.h"

namespace zantho {

namespace {

// The rule both share: arm when shown and not armed; once past the armed time, disarm
// and answer true.
bool DueOnceShown(float& dueTime, float waitSec, bool shown) {
  const float now = platform::GameClock::Time();
  // Set only while unarmed, or the due time would move on with every frame. Shown at 10 with a
  // wait of 2, the object is due at 12 and goes on the first update after 12.
  if (dueTime == CONST_NotArmed && shown) dueTime = now + waitSec;
  if (dueTime == CONST_NotArmed || now <= dueTime) return false;
  // Disarming lets the next showing start a new wait.
  dueTime = CONST_NotArmed;
  return true;
}

}  // namespace

void SecToDisable::Fields(platform::FieldVisitor& v) { v("m_WaitTime", m_WaitTime); }

void SecToDisable::Methods(platform::MethodList& m) {
  m("SetupTime", [this] { SetupTime(); });
}

// Starts the wait afresh from now, even when one is already running.
void SecToDisable::SetupTime() { m_NextTime = platform::GameClock::Time() + m_WaitTime; }

void SecToDisable::Update() {
  if (DueOnceShown(m_NextTime, m_WaitTime, GetGameObject().ActiveSelf())) GetGameObject().SetActive(false);
}

void WaitDisableObject::Fields(platform::FieldVisitor& v) {
  v("IsDestroyAtTheEnd", IsDestroyAtTheEnd);
  v("WaitSec", WaitSec);
}

void WaitDisableObject::Methods(platform::MethodList& m) {
  m("SetupTime", [this] { SetupTime(); });
}

void WaitDisableObject::SetupTime() { m_CheckTime = platform::GameClock::Time() + WaitSec; }

void WaitDisableObject::Update() {
  if (DueOnceShown(m_CheckTime, WaitSec, GetGameObject().ActiveSelf())) {
    if (IsDestroyAtTheEnd) {
      platform::GameObject::Destroy(GetGameObject());
    } else {
      GetGameObject().SetActive(false);
    }
  }
}

}  // namespace zantho

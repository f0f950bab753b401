#include "ui/TimedDisable.h"

#include "platform/time/GameClock.h"

namespace zantho {

void SecToDisable::Fields(platform::FieldVisitor& v) { v("m_WaitTime", m_WaitTime); }

void SecToDisable::Methods(platform::MethodList& m) {
  m("SetupTime", [this] { SetupTime(); });
}

void SecToDisable::SetupTime() { m_NextTime = platform::GameClock::Time() + m_WaitTime; }

void SecToDisable::Update() {
  const float now = platform::GameClock::Time();
  if (m_NextTime == CONST_NotArmed && GetGameObject().ActiveSelf()) SetupTime();
  if (m_NextTime != CONST_NotArmed && now > m_NextTime) {
    m_NextTime = CONST_NotArmed;
    GetGameObject().SetActive(false);
  }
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
  const float now = platform::GameClock::Time();
  if (m_CheckTime == CONST_NotArmed && GetGameObject().ActiveSelf()) SetupTime();
  if (m_CheckTime != CONST_NotArmed && now > m_CheckTime) {
    m_CheckTime = CONST_NotArmed;
    if (IsDestroyAtTheEnd) {
      platform::GameObject::Destroy(GetGameObject());
    } else {
      GetGameObject().SetActive(false);
    }
  }
}

}  // namespace zantho

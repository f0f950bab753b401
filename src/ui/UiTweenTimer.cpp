/*
 * Runs a two-step cycle from Update: the timer starts the forward play, and the end of the tween,
 * not the clock, starts the way back.
 */
#include "ui/UiTweenTimer.h"

#include "platform/time/GameClock.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TweenTypes.h"

namespace zantho {

void UiTweenTimer::Start() {
  m_WaitTimer.SetIntervalSec(m_WaitSec);
  m_WaitTimer.Rewind(platform::GameClock::Time());
}

void UiTweenTimer::Update() {
  const platform::Panel* watched = m_DetectActive.Get();
  platform::TweenAlpha* tween = m_Tween.Get();
  // No watched panel means no holding back, but without a tween nothing runs.
  if ((watched != nullptr && watched->Alpha() == 0.0f) || tween == nullptr) return;
  // Clearing m_IsForward makes the reverse play start once per cycle, not again in later frames
  // when the tween stands still.
  if (m_IsForward && !tween->IsRunning()) {
    tween->PlayReverse();
    m_IsForward = false;
  }
  const float now = platform::GameClock::Time();
  if (m_WaitTimer.IsReady(now)) {
    m_WaitTimer.Rewind(now);
    tween->PlayForward();
    m_IsForward = true;
  }
}

void UiTweenTimer::Fields(platform::FieldVisitor& v) {
  v("m_DetectActive", m_DetectActive);
  v("m_Tween", m_Tween);
  v("m_WaitSec", m_WaitSec);
  v("m_IsForward", m_IsForward);
}

}  // namespace zantho

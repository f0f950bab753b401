/*
 * Advances a factor between 0 and 1 by elapsed time and hands it, bent by the curve, to the
 * subclass's Apply. Update picks the clock and calls Step, which waits out the delay, moves the
 * factor and then ends, wraps or turns round according to the style.
 */
#include "platform/widgets/Tween.h"

#include "platform/time/GameClock.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Keeps the current factor and does not arm the delay again; ResetToBeginning does both resets but
// does not enable the tween.
void Tween::Play(bool forward) {
  m_Direction = forward ? 1.0f : -1.0f;
  SetEnabled(true);
}

void Tween::ResetToBeginning() {
  m_DelayArmed = true;
  m_Factor = m_Direction > 0 ? 0.0f : 1.0f;
  Sample(m_Factor);
}

void Tween::Sample(float factor) { Apply(ApplyCurve(m_Curve, factor)); }

void Tween::Step(float dt) {
  if (m_DelayArmed) {
    m_DelayArmed = false;
    m_DelayLeft = m_Delay;
  }
  if (m_DelayLeft > 0.0f) {
    m_DelayLeft -= dt;
    if (m_DelayLeft > 0.0f) return;
    // Time beyond the delay counts as playing time: with a delay of 0.5 and steps of 0.3, the
    // second step plays 0.1.
    dt = -m_DelayLeft;
    m_DelayLeft = 0.0f;
  }
  const bool instant = m_Duration <= 0.0f;
  m_Factor += instant ? m_Direction : m_Direction * dt / m_Duration;
  switch (m_Style) {
    case TweenStyle::Once:
      if (instant || (m_Direction > 0 && m_Factor >= 1.0f) || (m_Direction < 0 && m_Factor <= 0.0f)) {
        m_Factor = std::clamp(m_Factor, 0.0f, 1.0f);
        Sample(m_Factor);
        Finish();
        return;
      }
      break;
    case TweenStyle::Loop:
      if (instant) m_Factor = m_Direction > 0 ? 1.0f : 0.0f;
      // Wraps in both directions: 1.25 becomes 0.25, and -0.25 becomes 0.75.
      if (m_Factor > 1.0f || m_Factor < 0.0f) m_Factor -= std::floor(m_Factor);
      break;
    case TweenStyle::PingPong:
      if (m_Factor > 1.0f) {
        // The overshoot is reflected: 1.25 becomes 0.75, now moving down.
        m_Factor = std::max(0.0f, 1.0f - (m_Factor - std::floor(m_Factor)));
        m_Direction = -1.0f;
      } else if (m_Factor < 0.0f) {
        m_Factor = std::min(1.0f, -m_Factor - std::floor(-m_Factor));
        m_Direction = 1.0f;
      }
      break;
  }
  Sample(m_Factor);
}

void Tween::Finish() {
  // Disabled before the handlers run, so a handler may play it again.
  SetEnabled(false);
  InvokeBindings(m_OnFinished);
  m_Finished();
}

void Tween::Start() { Sample(m_Factor); }

void Tween::Update() { Step(m_IgnoreTimeScale ? GameClock::UnscaledDeltaTime() : GameClock::DeltaTime()); }

void Tween::Fields(FieldVisitor& v) {
  v("m_Duration", m_Duration);
  v("m_Delay", m_Delay);
  v("m_Style", m_Style);
  v("m_Curve", m_Curve);
  v("m_IgnoreTimeScale", m_IgnoreTimeScale);
  v("onFinished", m_OnFinished);
}

void Tween::Methods(MethodList& m) {
  m("PlayForward", [this] { PlayForward(); });
  m("PlayReverse", [this] { PlayReverse(); });
  m("ResetToBeginning", [this] { ResetToBeginning(); });
  m("Toggle", [this] { Toggle(); });
}

}  // namespace platform

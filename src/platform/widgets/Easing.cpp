/*
 * Maps a tween's progress to eased progress, by sine for EaseIn and EaseOut, a cubic for EaseInOut
 * and parabolas for the bounces.
 */
#include "platform/widgets/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

float BounceOut(float t) {
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) {
    // The same parabola is moved to its own low point; at t = 1/2.75 it gives 0.25 + 0.75 = 1,
    // where the first arc ends.
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

}  // namespace

float ApplyCurve(TweenCurve curve, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float halfPi = std::numbers::pi_v<float> * 0.5f;
  switch (curve) {
    case TweenCurve::Linear:
      return t;
    case TweenCurve::EaseIn:
      return 1.0f - std::cos(t * halfPi);
    case TweenCurve::EaseOut:
      return std::sin(t * halfPi);
    case TweenCurve::EaseInOut:
      return t * t * (3.0f - 2.0f * t);
    case TweenCurve::BounceIn:
      // BounceOut turned about the centre, so the small bounces come first.
      return 1.0f - BounceOut(1.0f - t);
    case TweenCurve::BounceOut:
      return BounceOut(t);
  }
  return t;
}

}  // namespace platform

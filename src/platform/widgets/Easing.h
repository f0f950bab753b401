#pragma once
// The shapes a tween can follow from 0 to 1, and how its running factor is turned
// into the sampled one for each play style.

#include <array>
#include <string_view>

namespace platform {

enum class TweenCurve { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
inline constexpr std::array<std::string_view, 6> CONST_TweenCurveNames{"Linear",    "EaseIn",   "EaseOut",
                                                                       "EaseInOut", "BounceIn", "BounceOut"};

// Once: plays 0 to 1 and stops. Loop: starts over at 0. PingPong: back and forth.
enum class TweenStyle { Once, Loop, PingPong };
inline constexpr std::array<std::string_view, 3> CONST_TweenStyleNames{"Once", "Loop", "PingPong"};

// The curve's value at t in [0, 1]; every curve gives 0 at 0 and 1 at 1.
float ApplyCurve(TweenCurve curve, float t);

}  // namespace platform

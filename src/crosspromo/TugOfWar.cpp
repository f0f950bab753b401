/*
 * Stateless arithmetic for the rope: one function picks a signed goal, the other steps towards it.
 */
#include "crosspromo/TugOfWar.h"

#include <algorithm>

namespace zantho::TugOfWar {

float TargetRatio(int elephantScale, int bardScale, float elapsedSec, float jitter) {
  // At 15 of 30 seconds, a larger bard gives -0.5.
  const float share = std::clamp(elapsedSec / CONST_PlaySec, 0.0f, 1.0f);
  if (elephantScale > bardScale) return share;
  if (bardScale > elephantScale) return -share;
  return jitter;
}

float MoveRatio(float current, float target, float deltaSec) {
  return current + (target - current) * std::clamp(deltaSec, 0.0f, 1.0f);
}

}  // namespace zantho::TugOfWar

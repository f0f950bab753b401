#pragma once
// The tug of war between the two units: where the pull heads as the units grow, and how
// far the rope moves towards it in one frame.

namespace zantho::TugOfWar {

inline constexpr float CONST_PlaySec = 30.0f;
// How far the units' centre moves sideways at a full pull.
inline constexpr float CONST_CentreTravel = 160.0f;
// With both units of one size the rope only shakes within this much of the middle.
inline constexpr float CONST_TieJitter = 0.1f;

// The pull grows with the share of the play time gone (clamped to 0..1); it heads right
// when the elephant is larger, left when the bard is, and is `jitter` on a tie.
float TargetRatio(int elephantScale, int bardScale, float elapsedSec, float jitter);

// One frame's move towards the target, by the frame time as the share of the way. The
// share is clamped to 0..1: a long frame (a hitch, a paused window) arrives at the target
// instead of flinging the rope past it.
float MoveRatio(float current, float target, float deltaSec);

}  // namespace zantho::TugOfWar

/*
 * Keeps a run's time in file statics that Advance moves and the getters read. Totals are summed as
 * doubles and narrowed to float only when read, so small frame times are not lost in a long run.
 * The scaled step is derived from the unscaled one, so a time scale of 0 stops game time while
 * unscaled time and the frame count go on.
 */
#include "platform/time/GameClock.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int CONST_DefaultFrameRate = 30;

double s_Time = 0.0;
double s_UnscaledTime = 0.0;
double s_Delta = 0.0;
double s_UnscaledDelta = 0.0;
std::int64_t s_Frames = 0;
float s_TimeScale = 1.0f;
int s_TargetFrameRate = CONST_DefaultFrameRate;

}  // namespace

float GameClock::Time() { return static_cast<float>(s_Time); }
double GameClock::TimeExact() { return s_Time; }
float GameClock::DeltaTime() { return static_cast<float>(s_Delta); }
float GameClock::UnscaledTime() { return static_cast<float>(s_UnscaledTime); }
double GameClock::UnscaledTimeExact() { return s_UnscaledTime; }
float GameClock::UnscaledDeltaTime() { return static_cast<float>(s_UnscaledDelta); }
std::int64_t GameClock::FrameCount() { return s_Frames; }
float GameClock::TimeScale() { return s_TimeScale; }
// A negative scale becomes 0, so game time cannot run backwards.
void GameClock::SetTimeScale(float scale) { s_TimeScale = std::max(0.0f, scale); }
int GameClock::TargetFrameRate() { return s_TargetFrameRate; }
void GameClock::SetTargetFrameRate(int framesPerSecond) { s_TargetFrameRate = framesPerSecond; }

void GameClock::Advance(double unscaledSeconds) {
  s_UnscaledDelta = std::max(0.0, unscaledSeconds);
  // A frame of 0.02 s at scale 0.5 advances game time by 0.01 s.
  s_Delta = s_UnscaledDelta * s_TimeScale;
  s_UnscaledTime += s_UnscaledDelta;
  s_Time += s_Delta;
  ++s_Frames;
}

void GameClock::Reset() {
  s_Time = s_UnscaledTime = s_Delta = s_UnscaledDelta = 0.0;
  s_Frames = 0;
  s_TimeScale = 1.0f;
  s_TargetFrameRate = CONST_DefaultFrameRate;
}

}  // namespace platform

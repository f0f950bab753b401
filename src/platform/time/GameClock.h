#pragma once
// The one game clock of a run. Game time moves by the frame time scaled by the time
// scale; unscaled time moves by the real frame time. Stepped by the frame loop.

#include <cstdint>

namespace platform {

class GameClock {
 public:
  // Seconds of game time since the run began (at the start of the current frame).
  static float Time();
  static double TimeExact();
  // Game seconds the current frame advanced (scaled).
  static float DeltaTime();
  static float UnscaledTime();
  static double UnscaledTimeExact();
  static float UnscaledDeltaTime();
  // Frames stepped so far (the current frame included).
  static std::int64_t FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);

  // The frame rate asked for (30 until changed); the window backend paces itself by it.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Begins a frame that took `unscaledSeconds`.
  static void Advance(double unscaledSeconds);
  static void Reset();
};

}  // namespace platform

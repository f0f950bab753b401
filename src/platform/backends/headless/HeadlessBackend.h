#pragma once
// The backend without a window: time stepped by a fixed frame, input injected by code.

#include <cstdint>

namespace platform {

class HeadlessBackend {
 public:
  static constexpr double CONST_DefaultFrameTime = 1.0 / 60.0;

  // Steps frames as fast as it can until `frames` have run (no limit when negative), the
  // game asks to quit or a stop signal came; answers the number of frames stepped.
  // Tests and tools use this: a 70-second session takes a fraction of a second.
  static std::int64_t Run(std::int64_t frames, double frameTime = CONST_DefaultFrameTime);
  // The same in real time: each frame lasts 1 / the clock's target frame rate, as on a
  // device, so a person watching the log sees the game at its own pace.
  static std::int64_t RunRealTime(std::int64_t frames);

  // SIGINT and SIGTERM end the run loop after the current frame, so the game saves and
  // exits normally instead of dying mid-frame.
  static void StopOnSignals();
  static bool StopRequested();
};

}  // namespace platform

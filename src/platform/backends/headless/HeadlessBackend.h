#pragma once
// The backend without a window: time stepped by a fixed frame, input injected by code.

#include <cstdint>

namespace platform {

class HeadlessBackend {
 public:
  static constexpr double CONST_DefaultFrameTime = 1.0 / 60.0;

  // Steps frames until `frames` have run (no limit when negative) or the game asks to quit;
  // answers the number of frames stepped.
  static std::int64_t Run(std::int64_t frames, double frameTime = CONST_DefaultFrameTime);
};

}  // namespace platform

#include "platform/backends/headless/HeadlessBackend.h"

#include "platform/services/Device.h"
#include "platform/time/FrameLoop.h"

namespace platform {

std::int64_t HeadlessBackend::Run(std::int64_t frames, double frameTime) {
  std::int64_t stepped = 0;
  while ((frames < 0 || stepped < frames) && !Device::QuitRequested()) {
    FrameLoop::Step(frameTime);
    ++stepped;
  }
  return stepped;
}

}  // namespace platform

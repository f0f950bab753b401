// zantho-window: the window's libraries are linked in, so the window is played here.

#include "app/WindowPlay.h"
#include "platform/backends/sdl/SdlBackend.h"

namespace zantho {

void HandOverToWindowProgram(char**) {}

std::int64_t PlayWithWindow(const WindowRun& run, std::int64_t frames) {
  platform::SdlOptions window;
  window.screenshotFile = run.screenshotFile;
  window.frameTimesFile = run.frameTimesFile;
  window.offscreenWithoutDisplay = run.offscreenWithoutDisplay;
  window.fixedStep = run.fixedStep;
  return platform::PlayInWindow(window, frames);
}

}  // namespace zantho

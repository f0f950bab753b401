#pragma once
// Playing in the window. Its libraries (SDL with its image, sound and font libraries, and
// what they bring: a good half of what the game would load) are linked into a program of
// their own, zantho-window, which zantho becomes for a run that shows a window: a headless
// run never loads them. zantho-window is the same game with the same flags.

#include <cstdint>
#include <string>

namespace zantho {

struct WindowRun {
  std::string screenshotFile;  // written after the last frame
  std::string frameTimesFile;
  bool offscreenWithoutDisplay = false;  // pictures are wanted even without a display
  double fixedStep = 0.0;                // game seconds per frame; 0: the measured time
};

// For a run with a window, before anything else: zantho-window takes this process over
// with the same arguments. Returns when there is nothing to hand over (in zantho-window
// itself) or the hand-over failed (logged; the game then plays without a picture).
void HandOverToWindowProgram(char** argv);
// Plays in the window, offscreen or, without a display, headless in real time; answers
// the frames run.
std::int64_t PlayWithWindow(const WindowRun& run, std::int64_t frames);

}  // namespace zantho

#pragma once
// The window backend: a resizable window showing the reference resolution scaled to fit
// (letterboxed), drawn with vsync and paced by the clock's target frame rate; pointer,
// touch and keys fed to Input as the headless harness feeds them (escape and Android's
// back key are the back key); sound through SDL_mixer; the real clipboard and links.
// Offscreen it draws the same into a surface of the reference size (screenshots with
// no display).
//
//   platform::SdlBackend backend;
//   if (backend.Open({})) backend.Run(-1);   // until quit

#include "platform/backends/pointer/PointerRouter.h"
#include "platform/backends/pointer/SceneSnapshot.h"
#include "platform/backends/sdl/FontChain.h"
#include "platform/backends/sdl/ScenePainter.h"
#include "platform/backends/sdl/SoundMixer.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct SdlOptions {
  static constexpr int CONST_ReferenceWidth = 1280;
  static constexpr int CONST_ReferenceHeight = 720;

  std::string title = "Zantho";
  int windowWidth = CONST_ReferenceWidth;
  int windowHeight = CONST_ReferenceHeight;
  bool vsync = true;
  bool sound = true;
  // Written after the last frame of Run (a PNG of what is on screen).
  std::string screenshotFile;
  // Per-frame times (tab-separated: frame, interval ms, work ms), written when Run ends.
  std::string frameTimesFile;
  // Without a display, draw offscreen rather than run headless (pictures are wanted).
  bool offscreenWithoutDisplay = false;
  // Seconds of game time per frame, whatever time the frame took (a replayable run); 0
  // steps by the measured time.
  double fixedStep = 0.0;
};

struct FrameTime {
  double intervalMs = 0.0;  // from the start of the frame before to the start of this one
  double workMs = 0.0;      // stepping the game and drawing
};

class SdlBackend {
 public:
  SdlBackend() = default;
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Opens the window; false (logged) when no display can be opened.
  bool Open(const SdlOptions& options);
  // Draws into a surface instead of a window (no input, no vsync).
  bool OpenOffscreen(const SdlOptions& options);
  bool IsOpen() const { return m_Renderer != nullptr; }
  void Close();

  // Runs frames in real time until `frames` have run (no limit when negative), the game
  // quits, the window is closed or a stop signal came; answers the frames run.
  std::int64_t Run(std::int64_t frames);
  // One frame: events, a game step of `seconds`, sounds, drawing (not presented).
  void Frame(double seconds);
  // What the last frame drew, as a surface of the renderer's output size (freed by the
  // caller), and as a PNG file.
  SDL_Surface* ReadScreen() const;
  bool SaveScreenshot(const std::string& file) const;

  FontChain& Fonts() { return m_Fonts; }
  ScenePainter* Painter() { return m_Painter.get(); }
  SoundMixer& Mixer() { return m_Mixer; }
  SDL_Window* Window() const { return m_Window; }
  const SceneSnapshot& LastScene() const { return m_Scene; }
  const std::vector<FrameTime>& FrameTimes() const { return m_FrameTimes; }

 private:
  bool Finish(const SdlOptions& options);
  void PumpEvents();
  void WriteFrameTimes() const;

  SdlOptions m_Options;
  SDL_Window* m_Window = nullptr;
  SDL_Surface* m_Surface = nullptr;  // offscreen target
  SDL_Renderer* m_Renderer = nullptr;
  bool m_VideoStarted = false;
  FontChain m_Fonts;
  std::unique_ptr<ScenePainter> m_Painter;
  SoundMixer m_Mixer;
  PointerRouter m_Pointer;
  SceneSnapshot m_Scene;
  std::vector<FrameTime> m_FrameTimes;
  std::vector<std::string> m_PendingScreenshots;
  bool m_ScreenshotAfterFrame = false;  // the run's screenshot is taken of the next frame
};

// How the game is played: in the window; without a display, offscreen when a screenshot
// is asked for, else the headless real-time loop. Answers the frames run.
std::int64_t PlayInWindow(const SdlOptions& options, std::int64_t frames);

}  // namespace platform

#pragma once
// A window on the virtual display showing a real scene file, and what it drew.

#include "VirtualDisplay.h"

#include "platform/backends/headless/SceneHarness.h"
#include "platform/backends/sdl/SdlBackend.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace platform::test {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

// A copy of the screen with pixel access; surface points are reference pixels.
class Screenshot {
 public:
  explicit Screenshot(SDL_Surface* surface) : m_Surface(surface, SDL_FreeSurface) {}
  bool Valid() const { return m_Surface != nullptr; }
  int Width() const { return m_Surface->w; }
  int Height() const { return m_Surface->h; }
  Rgb At(int x, int y) const;
  // Pixels in [x0, x1) x [y0, y1) for which `match` holds.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(const Rgb&)>& match) const;
  int DistinctColours() const;

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_Surface;
};

bool Near(const Rgb& pixel, const Rgb& wanted, int tolerance = 24);

class ScreenFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads the scene and opens the window on it; false (with a test failure) otherwise.
  bool Show(std::string_view scene);
  Screenshot Capture() const { return Screenshot(m_Backend.ReadScreen()); }
  // Pushes a left click (down and up) at a surface point and runs two frames.
  void ClickAt(int x, int y);
  // Pushes a key going down or up, or typed text, and runs one frame.
  void PushKey(SDL_Scancode code, bool down);
  void TypeText(const char* text);

  std::unique_ptr<SceneHarness> m_Harness;
  SdlBackend m_Backend;
};

}  // namespace platform::test

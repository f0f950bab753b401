/*
 * Opens a scene in a real window, feeds it input and reads back the pixels it drew. Show loads the
 * scene into the harness before it opens the window, and has to succeed before a click, key or
 * text is sent, since each event carries that window's ID. The input helpers queue SDL events and
 * then run frames so that the backend can handle them.
 */
#include "ScreenFixture.h"

#include "platform/core/ProcessState.h"
#include "platform/time/EngineResets.h"
#include "platform/widgets/WidgetRegistration.h"
#include "platform/world/WorldRegistration.h"

#include <cstdlib>
#include <cstring>
#include <set>

namespace platform::test {

// Expects 32-bit pixels with red in bits 16 to 23, so 0x203060 gives {0x20, 0x30, 0x60}. The pitch
// is in bytes, so the row is found on a byte pointer. The point must lie on the surface; Count
// clips its area first.
Rgb Screenshot::At(int x, int y) const {
  const auto* row = static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch;
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

int Screenshot::Count(int x0, int y0, int x1, int y1, const std::function<bool(const Rgb&)>& match) const {
  int count = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, Height()); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, Width()); ++x) {
      if (match(At(x, y))) ++count;
    }
  }
  return count;
}

int Screenshot::DistinctColours() const {
  std::set<int> colours;
  // Looks at every second pixel both ways, so the result is a lower bound.
  for (int y = 0; y < Height(); y += 2) {
    for (int x = 0; x < Width(); x += 2) {
      const Rgb p = At(x, y);
      colours.insert((p.r << 16) | (p.g << 8) | p.b);
    }
  }
  return static_cast<int>(colours.size());
}

bool Near(const Rgb& pixel, const Rgb& wanted, int tolerance) {
  return std::abs(pixel.r - wanted.r) <= tolerance && std::abs(pixel.g - wanted.g) <= tolerance &&
         std::abs(pixel.b - wanted.b) <= tolerance;
}

void ScreenFixture::SetUp() {
  RegisterEngineResets();
  RegisterWidgetComponents();
  RegisterWorldComponents();
  ProcessState::ResetAll();
  m_Harness = std::make_unique<SceneHarness>();
  // The mixer opens on a silent device, so sound tests run without hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void ScreenFixture::TearDown() {
  // The window closes while the harness and its scene still exist.
  m_Backend.Close();
  m_Harness.reset();
}

bool ScreenFixture::Show(std::string_view scene) {
  if (!m_Harness->LoadScene(scene)) {
    ADD_FAILURE() << "scene does not load: " << scene;
    return false;
  }
  if (!m_Backend.Open({})) {
    ADD_FAILURE() << "window does not open";
    return false;
  }
  return true;
}

void ScreenFixture::ClickAt(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.windowID = SDL_GetWindowID(m_Backend.Window());
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = SDL_PRESSED;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
  // SDL copies a pushed event, so the same struct can be changed and sent again.
  event.type = SDL_MOUSEBUTTONUP;
  event.button.state = SDL_RELEASED;
  SDL_PushEvent(&event);
  m_Backend.Run(2);
}

}  // namespace platform::test

namespace platform::test {

void ScreenFixture::PushKey(SDL_Scancode code, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = SDL_GetWindowID(m_Backend.Window());
  // Only the scancode is filled in; the key symbol stays zero.
  event.key.keysym.scancode = code;
  SDL_PushEvent(&event);
  m_Backend.Run(1);
}

void ScreenFixture::TypeText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = SDL_GetWindowID(m_Backend.Window());
  // The zeroed event keeps the last byte as terminator; longer text is cut.
  std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
  SDL_PushEvent(&event);
  m_Backend.Run(1);
}

}  // namespace platform::test

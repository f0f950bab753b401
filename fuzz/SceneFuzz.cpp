// A scene file of arbitrary text, opened as the game opens a scene from a content bundle,
// with every component type the game registers, then run for a few long frames so timers,
// tweens and routines get going. Whatever the text, the loader logs what it cannot use and
// goes on.

#include "FuzzSupport.h"

#include "app/ComponentTypes.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// A second and a half of game time in three frames: cheap, and long enough for most waits.
constexpr double CONST_FrameSeconds = 0.5;
constexpr int CONST_Frames = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietConsole();
  static const bool registered = (zantho::RegisterComponentTypes(), true);
  (void)registered;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::SceneHarness harness;  // a fresh engine, closed again when it goes
  if (auto document = platform::SceneFile::Parse(text, "Fuzz")) {
    platform::SceneManager::LoadSceneDocument("Fuzz", std::move(document));
    platform::SceneManager::ApplyPendingChange();
    harness.SetFrameTime(CONST_FrameSeconds);
    harness.Step(CONST_Frames);
  }
  return 0;
}

// A scene file of arbitrary text, opened as the game opens a scene from a content bundle,
// with every component type the game registers, then run for one frame. Whatever the
// text, the loader logs what it cannot use and goes on.

#include "FuzzSupport.h"

#include "app/ComponentTypes.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietConsole();
  static const bool registered = (zantho::RegisterComponentTypes(), true);
  (void)registered;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::SceneHarness harness;  // a fresh engine, closed again when it goes
  if (auto document = platform::SceneFile::Parse(text, "Fuzz")) {
    platform::SceneManager::LoadSceneDocument("Fuzz", std::move(document));
    platform::SceneManager::ApplyPendingChange();
    harness.Step();
  }
  return 0;
}

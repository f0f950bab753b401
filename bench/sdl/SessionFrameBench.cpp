// A session frame in the window backend's software renderer at the reference resolution:
// the street with 12 passers-by, an effect and the session's interface (header, talk
// options, numbers over heads), stepped and drawn. Target: at most 8 ms a frame.

#include "app/ComponentTypes.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/world/Animator.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SessionFrameSoftware(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  zantho::RegisterComponentTypes();
  platform::SceneHarness harness;
  if (!harness.LoadScene("TestSdlStreet")) {
    state.SkipWithError("scene TestSdlStreet does not load");
    return;
  }
  platform::SdlOptions options;
  options.sound = false;
  platform::SdlBackend backend;
  if (!backend.OpenOffscreen(options)) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  // Pictures and printed lines are loaded in the first frames, as in a session's first second.
  for (int i = 0; i < 10; ++i) backend.Frame(1.0 / 60.0);
  for (auto _ : state) backend.Frame(1.0 / 60.0);
  const platform::GameObject* customers = harness.Find("World/Customers");
  state.counters["passers_by"] =
      customers != nullptr ? static_cast<double>(customers->Children().size()) : 0.0;
  state.counters["widgets"] = static_cast<double>(backend.LastScene().widgets.size());
  state.counters["world_objects"] = static_cast<double>(backend.LastScene().world.size());
  if (const char* shot = std::getenv("ZANTHO_BENCH_SCREENSHOT")) backend.SaveScreenshot(shot);
}
BENCHMARK(BM_SessionFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The real session scene a few seconds in (camera, street, preacher, passers-by arriving,
// header, talk options, message line), stepped and drawn the same way.
void BM_SoapBoxSceneFrameSoftware(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::KeyValueStore::OpenInMemory();
  zantho::RegisterComponentTypes();
  platform::Random::Seed(4);
  platform::SceneHarness harness;
  if (!harness.LoadScene("SoapBox")) {
    state.SkipWithError("scene SoapBox does not load");
    return;
  }
  platform::SdlOptions options;
  options.sound = false;
  platform::SdlBackend backend;
  if (!backend.OpenOffscreen(options)) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  for (int i = 0; i < 600; ++i) backend.Frame(1.0 / 60.0);
  for (auto _ : state) backend.Frame(1.0 / 60.0);
  state.counters["widgets"] = static_cast<double>(backend.LastScene().widgets.size());
  state.counters["world_objects"] = static_cast<double>(backend.LastScene().world.size());
  if (const char* shot = std::getenv("ZANTHO_BENCH_SCREENSHOT")) backend.SaveScreenshot(shot);
}
BENCHMARK(BM_SoapBoxSceneFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

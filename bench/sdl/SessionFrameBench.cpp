// Session frames in the window backend's software renderer at the reference resolution,
// stepped and drawn.

#include "app/ComponentTypes.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Resources.h"

#include <benchmark/benchmark.h>

namespace {

// Opens the scene with the game's component types, draws it offscreen for `warmUpFrames`
// (pictures and printed lines load in the first frames, as in a session's first seconds),
// then times one stepped and drawn frame per iteration.
void RunSceneFrames(benchmark::State& state, const char* scene, int warmUpFrames) {
  platform::Log::SetConsoleEnabled(false);
  platform::KeyValueStore::OpenInMemory();
  zantho::RegisterComponentTypes();
  platform::Random::Seed(4);
  platform::SceneHarness harness;
  if (!harness.LoadScene(scene)) {
    state.SkipWithError("scene does not load");
    return;
  }
  platform::SdlOptions options;
  options.sound = false;
  platform::SdlBackend backend;
  if (!backend.OpenOffscreen(options)) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  for (int i = 0; i < warmUpFrames; ++i) backend.Frame(1.0 / 60.0);
  for (auto _ : state) backend.Frame(1.0 / 60.0);
  if (const platform::GameObject* customers = harness.Find("World/Customers"))
    state.counters["passers_by"] = static_cast<double>(customers->Children().size());
  state.counters["widgets"] = static_cast<double>(backend.LastScene().widgets.size());
  state.counters["world_objects"] = static_cast<double>(backend.LastScene().world.size());
  if (const char* shot = std::getenv("ZANTHO_BENCH_SCREENSHOT")) backend.SaveScreenshot(shot);
}

// The street with 12 passers-by, an effect and the session's interface (header, talk
// options, numbers over heads). Target: at most 8 ms.
void BM_SessionFrameSoftware(benchmark::State& state) { RunSceneFrames(state, "TestSdlStreet", 10); }
BENCHMARK(BM_SessionFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The real session scene ten seconds in (the camera closer, the buildings filling the
// back, passers-by arriving, the message line).
void BM_SoapBoxSceneFrameSoftware(benchmark::State& state) { RunSceneFrames(state, "SoapBox", 600); }
BENCHMARK(BM_SoapBoxSceneFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  // The street of passers-by is a test scene (tests/resources).
  platform::Resources::AddRoot(ZANTHO_TEST_RESOURCES);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

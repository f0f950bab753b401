// Session frames in the window backend's software renderer at the reference resolution,
// stepped and drawn offscreen; each frame is timed, so the tail shows beside the mean.

#include "../common/FrameStats.h"

#include "app/ComponentTypes.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Resources.h"
#include "platform/time/FrameLoop.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/autoplay/SoapBoxAutoPlayer.h"
#include "soapbox/rules/SoapBoxCalculation.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double CONST_FrameTime = 1.0 / 60.0;

bool OpenBackend(benchmark::State& state, platform::SdlBackend& backend) {
  platform::SdlOptions options;
  options.sound = false;
  if (backend.OpenOffscreen(options)) return true;
  state.SkipWithError("no offscreen renderer");
  return false;
}

void ReportScenery(benchmark::State& state, platform::SdlBackend& backend) {
  const platform::SceneryLayer* scenery = backend.Painter()->Scenery();
  state.counters["scenery_redraws"] = scenery != nullptr ? static_cast<double>(scenery->Redraws()) : -1.0;
}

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
  platform::SdlBackend backend;
  if (!OpenBackend(state, backend)) return;
  for (int i = 0; i < warmUpFrames; ++i) backend.Frame(CONST_FrameTime);
  bench::FrameStats frames;
  for (auto _ : state) frames.Add(bench::TimeMs([&] { backend.Frame(CONST_FrameTime); }));
  frames.Report(state, "ms_");
  if (const platform::GameObject* customers = harness.Find("World/Customers"))
    state.counters["passers_by"] = static_cast<double>(customers->Children().size());
  state.counters["widgets"] = static_cast<double>(backend.LastScene().widgets.size());
  state.counters["world_objects"] = static_cast<double>(backend.LastScene().world.size());
  ReportScenery(state, backend);
  if (const char* shot = std::getenv("ZANTHO_BENCH_SCREENSHOT")) backend.SaveScreenshot(shot);
}

void BM_SessionFrameSoftware(benchmark::State& state) {
  state.SetLabel("test street, 12 passers-by, effect, session interface: one frame stepped and drawn");
  RunSceneFrames(state, "TestSdlStreet", 10);
}
BENCHMARK(BM_SessionFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SoapBoxSceneFrameSoftware(benchmark::State& state) {
  state.SetLabel("real session scene 10 s in, no player: one frame stepped and drawn");
  RunSceneFrames(state, "SoapBox", 600);
}
BENCHMARK(BM_SoapBoxSceneFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

zantho::SoapBoxSceneManager* OpenSession(std::uint64_t seed) {
  platform::FrameLoop::Reset();
  platform::KeyValueStore::OpenInMemory();
  zantho::ZanthoStaticData::Reset();
  zantho::ZanthoStaticData::ClearPlayerData();
  zantho::SoapBoxCalculation::s_ActiveSkill.clear();
  platform::Random::Seed(seed);
  if (!platform::SceneManager::LoadScene("SoapBox")) return nullptr;
  platform::SceneManager::ApplyPendingChange();
  return platform::FindInActiveScene<zantho::SoapBoxSceneManager>();
}

// Whole sessions as a player sees them: the real scene with the crowd it gathers, played
// by the simple player (duels, skill, bonus icons) from its first second to the end panel.
void BM_AutoplayedSessionSoftware(benchmark::State& state) {
  state.SetLabel("whole autoplayed sessions (seeds 1-3, duels included), every frame stepped and drawn");
  platform::Log::SetConsoleEnabled(false);
  zantho::RegisterComponentTypes();
  platform::SdlBackend backend;
  if (!OpenBackend(state, backend)) return;
  bench::FrameStats frames;
  bench::FrameStats duelFrames;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    zantho::SoapBoxSceneManager* session = OpenSession(seed++);
    if (session == nullptr) {
      state.SkipWithError("the scene SoapBox did not open");
      return;
    }
    zantho::SoapBoxAutoPlayer& player =
        zantho::SoapBoxAutoPlayer::Attach(zantho::SoapBoxAutoPlayer::AtTheEnd::Stay);
    for (int i = 0; i < 60 * 600 && player.SettlementLine().empty(); ++i) {
      const bool inDuel = session->IsInDuelMode();
      const double ms = bench::TimeMs([&] { backend.Frame(CONST_FrameTime); });
      // The first second loads the pictures and lays the texts out.
      if (i < 60) continue;
      frames.Add(ms);
      if (inDuel) duelFrames.Add(ms);
    }
    if (player.SettlementLine().empty()) {
      state.SkipWithError("the session did not reach its end panel");
      return;
    }
  }
  frames.Report(state, "ms_");
  duelFrames.Report(state, "duel_ms_");
  state.counters["frames"] = static_cast<double>(frames.Count());
  state.counters["duel_frames"] = static_cast<double>(duelFrames.Count());
  state.counters["share_over_8ms"] = frames.ShareAbove(8.0);
  ReportScenery(state, backend);
  platform::FrameLoop::Reset();
}
BENCHMARK(BM_AutoplayedSessionSoftware)->Unit(benchmark::kMillisecond)->Iterations(3);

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

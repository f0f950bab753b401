// Start-up from the entry scene to the title, headless: offline (target at most 300 ms)
// and online against the local server on loopback (target at most 1 s). Each iteration
// is a fresh run: registry, bundles, loader, localisation and store start over.

#include "app/ComponentTypes.h"
#include "app/launch/GameSettings.h"
#include "app/launch/LocalServer.h"
#include "app/launch/NetworkPacing.h"
#include "bundles/ABFetcherLoaderBase.h"
#include "bundles/BundleManager.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/widgets/Localization.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

// Bounds the wait, so a start-up that hangs ends as a failed run instead of looping for ever.
constexpr int CONST_FrameLimit = 1200;

// One run from the entry scene; the frames it took, or -1 when the title never opened.
int RunToTitle() {
  // The harness is local, so each run has its own and it is gone on return. The resets below all
  // come before the Entry scene loads, so the scene does not start on state left by the previous
  // run.
  platform::SceneHarness harness;
  platform::KeyValueStore::OpenInMemory();
  platform::Localization::Reset();
  zantho::ZanthoStaticData::Reset();
  zantho::BundleManager::Reset();
  zantho::ABFetcherLoaderBase::ResetStatics();
  zantho::RegisterComponentTypes();
  zantho::PaceHeadlessFramesOnNetwork(harness.FrameTime());
  if (!harness.LoadScene("Entry")) return -1;
  // Counting starts at 1 and the check follows the step, so the result is the number of steps
  // taken: a title that opens during the third step gives 3.
  for (int frame = 1; frame <= CONST_FrameLimit; ++frame) {
    harness.Step();
    if (platform::SceneManager::ActiveSceneName() == "Title") return frame;
  }
  return -1;
}

// For example, "offline" in process 4321 gives zantho-bench-offline-4321 in the temporary
// directory, so the two benchmarks and parallel runs never share a folder.
std::filesystem::path BenchFolder(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string("zantho-bench-") + name + "-" + std::to_string(::getpid()));
}

// The caller installs its settings first; the loop is the same for both modes.
void Run(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  int frames = 0;
  for (auto _ : state) {
    frames = RunToTitle();
    if (frames < 0) {
      state.SkipWithError("the title never opened");
      // Leaves the loop but not the function, so the console is still switched back on and the
      // caller can clean up.
      break;
    }
  }
  // This is the count of the last run only, or -1 if that run failed.
  state.counters["frames"] = frames;
  platform::Log::SetConsoleEnabled(true);
}

void BM_StartupOffline(benchmark::State& state) {
  const std::filesystem::path data = BenchFolder("offline");
  platform::DataDirectory::Set(data);
  zantho::GameSettings settings;
  settings.offline = true;
  settings.Install();
  Run(state);
  std::filesystem::remove_all(data);
}
// CPU time is taken for the whole process, so work on other threads is included, while the wall
// clock decides how many iterations to run.
BENCHMARK(BM_StartupOffline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_StartupOnline(benchmark::State& state) {
  const std::filesystem::path data = BenchFolder("online");
  // The game and the server get separate subfolders of one parent, so a single remove_all clears
  // both.
  platform::DataDirectory::Set(data / "game");
  zantho::LocalServer server;
  zantho::LocalServer::Launch launch;
  launch.binary = ZANTHO_SERVER_BINARY;
  launch.dataDir = data / "server";
  // The server starts before the settings are filled in, because its address and certificate file
  // come from it. It serves all iterations, and its own start is not timed.
  if (!server.Start(launch)) {
    state.SkipWithError("zantho-server did not start");
    return;
  }
  zantho::GameSettings settings;
  settings.server = server.BaseUrl();
  settings.bundleUrl = server.BaseUrl() + "zantho/AssetBundles/";
  settings.caFile = server.CertificateFile().string();
  settings.Install();
  Run(state);
  // The server is stopped before the folder that holds its data is deleted.
  server.Stop();
  platform::HttpClient::Reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupOnline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

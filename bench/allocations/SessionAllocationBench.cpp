// Heap allocations per frame of whole autoplayed sessions, duels included, counted by an
// operator new hook of this program: a steady frame should allocate nothing.

#include "../common/GameBenchMain.h"
#include "AllocationCounter.h"

#include "app/ComponentTypes.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/FrameLoop.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/autoplay/SoapBoxAutoPlayer.h"
#include "soapbox/rules/SoapBoxCalculation.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using namespace zantho;
constexpr double CONST_FrameTime = platform::HeadlessBackend::CONST_DefaultFrameTime;
// The session's set-up (its scene file, templates, first passers-by) is not a steady frame.
constexpr int CONST_SetUpFrames = 60;
// A session without a settlement line after 36,000 frames ends the benchmark with an error.
constexpr int CONST_FrameLimit = 60 * 600;
constexpr int CONST_Sessions = 8;

std::size_t CountObjects(const platform::GameObject& object) {
  std::size_t count = 1;
  for (const platform::GameObject* child : object.Children()) count += CountObjects(*child);
  return count;
}

// Totals the object trees of the open scenes and the kept scene; the benchmark compares this
// figure from before and after a step.
std::size_t LiveObjects() {
  std::size_t count = 0;
  for (const auto& scene : platform::SceneManager::OpenScenes()) {
    for (const platform::GameObject* root : scene->RootObjects()) count += CountObjects(*root);
  }
  for (const platform::GameObject* root : platform::SceneManager::KeptScene().RootObjects())
    count += CountObjects(*root);
  return count;
}

// Clears the state a former session left in the process, then seeds the random numbers before the
// scene loads, so that draws made during loading follow the seed too. Gives null when the scene
// does not load or holds no session manager.
SoapBoxSceneManager* OpenSession(std::uint64_t seed) {
  platform::FrameLoop::Reset();
  platform::KeyValueStore::OpenInMemory();
  ZanthoStaticData::Reset();
  ZanthoStaticData::ClearPlayerData();
  SoapBoxCalculation::s_ActiveSkill.clear();
  platform::Random::Seed(seed);
  if (!platform::SceneManager::LoadScene("SoapBox")) return nullptr;
  platform::SceneManager::ApplyPendingChange();
  return platform::FindInActiveScene<SoapBoxSceneManager>();
}

struct FrameCount {
  std::uint64_t allocations;
  bool objectsChanged;
  bool inDuel;
};

// Nearest rank on a sorted copy, so the caller's order stays. With 200 values and a share of 0.99,
// 0.99 * 199 + 0.5 = 197.51, cut to index 197. The share must lie between 0 and 1, and the empty
// check keeps size() - 1 from wrapping.
double Percentile(std::vector<std::uint64_t> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return static_cast<double>(values[rank]);
}

double Mean(const std::vector<std::uint64_t>& values) {
  if (values.empty()) return 0.0;
  double sum = 0.0;
  for (std::uint64_t v : values) sum += static_cast<double>(v);
  return sum / static_cast<double>(values.size());
}

// Plays one session per iteration and works the figures out after the last one. The time measured
// also covers opening scenes and counting objects, so the counters are the result here, not the
// milliseconds.
void BM_SessionFrameAllocations(benchmark::State& state) {
  std::vector<FrameCount> frames;
  // Room for 8 * 36,000 = 288,000 entries, the most the loops can add, so the vector does not
  // regrow.
  frames.reserve(static_cast<std::size_t>(CONST_Sessions) * CONST_FrameLimit);
  std::uint64_t seed = 1;
  for (auto _ : state) {
    SoapBoxSceneManager* session = OpenSession(seed++);
    if (session == nullptr) {
      state.SkipWithError("the scene SoapBox did not open");
      return;
    }
    SoapBoxAutoPlayer& player = SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Stay);
    for (int i = 0; i < CONST_FrameLimit && player.SettlementLine().empty(); ++i) {
      // Objects and duel mode are read before the counter, which keeps their own allocations out
      // of the figure; a frame belongs to a duel if it began in one.
      const std::size_t objectsBefore = LiveObjects();
      const bool inDuel = session->IsInDuelMode();
      const std::uint64_t before = bench::AllocationsSoFar();
      platform::FrameLoop::Step(CONST_FrameTime);
      // Only the step lies between the two readings. The counter is shared by the whole process,
      // so allocations other threads make meanwhile are included.
      const std::uint64_t made = bench::AllocationsSoFar() - before;
      // The end panel's frame is the session's settlement, not a steady frame.
      if (i >= CONST_SetUpFrames && player.SettlementLine().empty())
        frames.push_back({made, LiveObjects() != objectsBefore, inDuel});
    }
    // Still empty here means that the frame limit ended the loop, and a session cut short would
    // distort the figures.
    if (player.SettlementLine().empty()) {
      state.SkipWithError("the session did not reach its end panel");
      return;
    }
  }
  platform::FrameLoop::Reset();
  std::vector<std::uint64_t> all;
  std::vector<std::uint64_t> steady;
  std::vector<std::uint64_t> duel;
  for (const FrameCount& f : frames) {
    all.push_back(f.allocations);
    // The lists overlap: a duel frame with an unchanged object count goes into all three.
    if (!f.objectsChanged) steady.push_back(f.allocations);
    if (f.inDuel) duel.push_back(f.allocations);
  }
  // Steady frames without a single allocation; 950 of 1,000 would give a steady_zero_share of
  // 0.95.
  const auto zero = std::count(steady.begin(), steady.end(), 0);
  state.counters["frames"] = static_cast<double>(all.size());
  state.counters["mean"] = Mean(all);
  state.counters["p99"] = Percentile(all, 0.99);
  // max_element on an empty list returns end(), which must not be dereferenced.
  state.counters["max"] = all.empty() ? 0.0 : static_cast<double>(*std::max_element(all.begin(), all.end()));
  state.counters["steady_mean"] = Mean(steady);
  state.counters["steady_p99"] = Percentile(steady, 0.99);
  state.counters["steady_max"] =
      steady.empty() ? 0.0 : static_cast<double>(*std::max_element(steady.begin(), steady.end()));
  state.counters["steady_zero_share"] =
      steady.empty() ? 0.0 : static_cast<double>(zero) / static_cast<double>(steady.size());
  state.counters["duel_frames"] = static_cast<double>(duel.size());
  state.counters["duel_mean"] = Mean(duel);
  state.counters["duel_p99"] = Percentile(duel, 0.99);
  // Without duel frames the duel figures are 0, which would read as a perfect result, so the run
  // is marked as an error instead.
  if (duel.empty()) state.SkipWithError("no session had a duel");
}
// Eight sessions with seeds 1..8; "steady" frames are those where no object was made or removed.
BENCHMARK(BM_SessionFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(CONST_Sessions);

}  // namespace

int main(int argc, char** argv) { return bench::RunGameBenchmarks(argc, argv); }

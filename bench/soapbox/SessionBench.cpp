// Targets (release build): a whole 70 s session played headless from set-up to the
// settlement within 0.5 s wall and 64 MB peak memory; one frame of a session with 12
// passers-by, an active skill and all its interface within 50 us.

#include "../common/GameBenchMain.h"

#include "app/ComponentTypes.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/FrameLoop.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/autoplay/SoapBoxAutoPlayer.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace zantho;
constexpr double CONST_FrameTime = platform::HeadlessBackend::CONST_DefaultFrameTime;
constexpr const char* CONST_BenchSkill = "GermanGlasses";  // the skill that also changes the numbers shown

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
}

void FreshRun(std::uint64_t seed) {
  platform::FrameLoop::Reset();
  platform::KeyValueStore::OpenInMemory();
  ZanthoStaticData::Reset();
  ZanthoStaticData::ClearPlayerData();
  SoapBoxCalculation::s_ActiveSkill.clear();
  platform::Random::Seed(seed);
}

SoapBoxSceneManager* OpenSession() {
  if (!platform::SceneManager::LoadScene("SoapBox")) return nullptr;
  // Asked for between frames, the change would wait for the next frame; open it now.
  platform::SceneManager::ApplyPendingChange();
  return platform::FindInActiveScene<SoapBoxSceneManager>();
}

int PresentCustomers(const SoapBoxSceneManager& session) {
  int present = 0;
  for (const auto& customer : session.Customers()) present += customer.Get() != nullptr ? 1 : 0;
  return present;
}

void BM_WholeSessionToSettlement(benchmark::State& state) {
  std::int64_t frames = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    FreshRun(seed++);
    SoapBoxSceneManager* session = OpenSession();
    if (session == nullptr) {
      state.SkipWithError("the scene SoapBox did not open");
      return;
    }
    SoapBoxAutoPlayer& player = SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Stay);
    // A session with duels runs longer than 4,200 frames: duels stop its clock.
    for (int i = 0; i < 60 * 600 && player.SettlementLine().empty(); ++i) {
      platform::FrameLoop::Step(CONST_FrameTime);
      ++frames;
    }
    if (player.SettlementLine().empty()) {
      state.SkipWithError("the session did not reach its end panel");
      return;
    }
  }
  state.counters["frames_per_session"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
  platform::FrameLoop::Reset();
}
BENCHMARK(BM_WholeSessionToSettlement)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SessionFrameTwelvePassersByActiveSkill(benchmark::State& state) {
  FreshRun(42);
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  record.EquippedSkillKey = CONST_BenchSkill;
  for (int i = 0; i < 6; ++i) {
    ZanthoFollowerData follower;
    follower.Prefab = "OldWoman";
    record.AddFollower(follower);
  }
  record.CalculateAndSetWeightedFollowers(ZanthoStaticData::CustomerNames());
  SoapBoxSceneManager* session = OpenSession();
  if (session == nullptr) {
    state.SkipWithError("the scene SoapBox did not open");
    return;
  }
  // Wait out the cool-down, then use the skill and fill the street to 12.
  for (int i = 0; i < 60 * 40 && SoapBoxCalculation::s_ActiveSkill.empty(); ++i) {
    platform::FrameLoop::Step(CONST_FrameTime);
    session->TryPressSkillButton();
  }
  if (SoapBoxCalculation::s_ActiveSkill.empty()) {
    state.SkipWithError("the skill never became active");
    return;
  }
  std::vector<SoapBoxCustomerData>& kinds = ZanthoStaticData::TryGetCustomerTemplate();
  for (std::size_t k = 0; PresentCustomers(*session) < 12 && !kinds.empty(); ++k) {
    SoapBoxCustomerData data;
    data.CopyFrom(kinds[k % kinds.size()]);
    data.ID = static_cast<int>(session->Customers().size());
    session->InitializeCustomer(data.ID, data);
  }
  platform::FrameLoop::Step(CONST_FrameTime);
  for (auto _ : state) platform::FrameLoop::Step(CONST_FrameTime);
  state.counters["passers_by"] = PresentCustomers(*session);
  state.counters["skill_active"] = SoapBoxCalculation::s_ActiveSkill.empty() ? 0 : 1;
  platform::FrameLoop::Reset();
}
// 600 frames (10 s) stay inside the skill's active time and before anyone leaves.
BENCHMARK(BM_SessionFrameTwelvePassersByActiveSkill)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) { return bench::RunGameBenchmarks(argc, argv); }

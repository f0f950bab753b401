// Targets (release build, headless):
// BM_OpenRoomWith10000Followers: opening the scene "Room" and running its start frame for a
// player with 10,000 followers (the record already loaded) within 50 ms.
// BM_OpenFollowerPanelOnAKindOf10000: the follower panel's first opening on a kind of 10,000
// followers (tabs, rule text and the list's rows) plus the frame after it, within 50 ms.

#include "../common/GameBenchMain.h"

#include "app/ComponentTypes.h"
#include "data/CustomerKind.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/FrameLoop.h"
#include "progress/ZanthoPlayerData.h"
#include "room/FollowerListUIHelper.h"
#include "room/FollowerPanel.h"
#include "room/RoomManager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zantho;
constexpr double CONST_FrameTime = platform::HeadlessBackend::CONST_DefaultFrameTime;
constexpr int CONST_Followers = 10000;

// A fresh run whose player has `count` followers of `kind` (levels 1 to 6) and has passed
// the tutorial, so that the room shows everything.
void FreshRunWithFollowers(std::string_view kind, int count) {
  platform::KeyValueStore::OpenInMemory();
  ResetProcessState();
  platform::Random::Seed(7);
  platform::KeyValueStore::Current().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, -1);
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  for (int i = 0; i < count; ++i) {
    ZanthoFollowerData follower;
    follower.Prefab = std::string(kind);
    follower.ReligionLevel = 1 + i % 6;
    follower.FollowerName = "Follower " + std::to_string(i);
    record.AddFollower(std::move(follower));
  }
}

RoomManager* OpenRoom() {
  if (!platform::SceneManager::LoadScene("Room")) return nullptr;
  platform::SceneManager::ApplyPendingChange();
  platform::FrameLoop::Step(CONST_FrameTime);
  return platform::FindInActiveScene<RoomManager>();
}

void BM_OpenRoomWith10000Followers(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FreshRunWithFollowers(CustomerKind::OldMan, CONST_Followers);
    state.ResumeTiming();
    if (OpenRoom() == nullptr) {
      state.SkipWithError("the scene Room did not open");
      return;
    }
  }
  platform::FrameLoop::Reset();
}
BENCHMARK(BM_OpenRoomWith10000Followers)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenFollowerPanelOnAKindOf10000(benchmark::State& state) {
  std::size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshRunWithFollowers(CustomerKind::OldMan, CONST_Followers);
    RoomManager* room = OpenRoom();
    if (room == nullptr) {
      state.SkipWithError("the scene Room did not open");
      return;
    }
    state.ResumeTiming();
    room->TryShowFollwerPanel();
    platform::FrameLoop::Step(CONST_FrameTime);
    state.PauseTiming();
    const FollowerPanel* panel = platform::FindInActiveScene<FollowerPanel>();
    rows = panel != nullptr && panel->List() != nullptr ? panel->List()->Rows().size() : 0;
    state.ResumeTiming();
  }
  state.counters["rows_made"] = static_cast<double>(rows);
  platform::FrameLoop::Reset();
}
BENCHMARK(BM_OpenFollowerPanelOnAKindOf10000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return bench::RunGameBenchmarks(argc, argv); }

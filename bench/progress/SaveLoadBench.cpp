// Saving and loading a large player record through a real store file.

#include "../common/FrameStats.h"

#include "data/CustomerKind.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "progress/LoadPlayerData.h"
#include "progress/ZanthoPlayerData.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace zantho {

// The benchmarks' own store file, in a folder of its own that goes at the end.
std::filesystem::path StoreFile() {
  static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                            ("zantho-bench-progress-" + std::to_string(::getpid())) /
                                            "prefs.sqlite3";
  return file;
}

namespace {

// Used both to fill the record and to check in BM_Load that no follower was lost.
constexpr int kFollowers = 10'000;

// A well-played record: every kind and level, names, room items, counters, forbidden marks.
void FillRecord(ZanthoPlayerData& record) {
  for (int i = 0; i < ZanthoPlayerData::Size; ++i) record.SetData(i, 123.4f + static_cast<float>(i) * 0.7f);
  record.Money = 98765;
  record.EquippedSkillKey = "OpinionLeader";
  record.HaveLearnedSkills = {"RapKing", "CharmKing", "OpinionLeader", "Gigolo"};
  // Known keys only: an unknown one would be dropped, and the record backed up, on every load.
  int64_t received = 638000000000000000;
  for (std::string_view item : ZanthoConstant::CONST_RoomItemList)
    record.GetHaveGotRoomItems().push_back({std::string(item), received++});
  for (int i = 0; i < kFollowers; ++i) {
    ZanthoFollowerData follower;
    follower.Prefab =
        std::string(CustomerKind::CONST_Keys[static_cast<size_t>(i % CustomerKind::CONST_Count)]);
    follower.ReligionLevel = 1 + i % 7;
    follower.ReligionValue = static_cast<float>(i % 80) / 10.0f;
    follower.ID = i + 1;
    follower.FollowerName = (i % 2 == 0 ? "陳 美美 " : "Wei Chen ") + std::to_string(i);
    follower.Time = 638000000000000000 + static_cast<int64_t>(i) * 10'000'000;
    record.AddFollower(std::move(follower));
  }
  for (int i = 0; i < 6; ++i) {
    record.m_FollowerMaxLevel.TryAdd(std::string(CustomerKind::CONST_Keys[static_cast<size_t>(i)]), "7");
  }
  for (int i = 0; i < 300; ++i) record.m_UsedStrategyList.push_back("Strategy.Content." + std::to_string(i));
  for (int i = 0; i < 12; ++i) record.m_StudyAmount["Study" + std::to_string(i)] = i;
  for (const char* kind : {"Rap", "Lesson", "Fortune", "Gender", "Joke"}) {
    record.m_PlayerDataAchievement.SetStrategyUseTimes(kind, 250);
  }
  record.m_PlayerDataAchievement.SetSpecifiedValue(PlayerDataAchievement::SkillLearnTimes, 40);
  for (int i = 0; i < 8; ++i)
    record.m_CurrentForbiddens.push_back({"Room/Forbidden/" + std::to_string(i), {1.5f, 0.25f}, i});
}

void Prepare() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);
  std::filesystem::remove_all(StoreFile().parent_path());
  platform::KeyValueStore::OpenFile(StoreFile());
  ZanthoStaticData::Reset();
  FillRecord(ZanthoStaticData::PlayerData());
  LoadPlayerData::Save();
  const std::filesystem::path dataDir = ZANTHO_BENCH_DATA_DIR;
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "player-record.json", std::ios::binary)
      << platform::KeyValueStore::Current().GetString("PlayerData");
  // A store file holding only the record, for the peer that goes through SQLite too.
  const std::filesystem::path peerStore = dataDir / "prefs.sqlite3";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(peerStore.string() + suffix);
  const std::string text = platform::KeyValueStore::Current().GetString("PlayerData");
  platform::KeyValueStore::OpenFile(peerStore);
  platform::KeyValueStore::Current().SetString("PlayerData", text);
  platform::KeyValueStore::Current().Save();
  platform::KeyValueStore::OpenFile(StoreFile());
}

void BM_SaveToStoreFile(benchmark::State& state) {
  state.SetLabel("save of a 10,000-follower record into the open store file (one transaction, synced)");
  Prepare();
  for (auto _ : state) benchmark::DoNotOptimize(LoadPlayerData::Save());
  state.counters["bytes"] =
      static_cast<double>(platform::KeyValueStore::Current().GetString("PlayerData").size());
}
BENCHMARK(BM_SaveToStoreFile)->Unit(benchmark::kMillisecond);

void BM_WriteRecordText(benchmark::State& state) {
  state.SetLabel("the record's text alone, written into a reused buffer: the JSON part of a save");
  Prepare();
  std::string text;
  for (auto _ : state) {
    LoadPlayerData::WriteLiveInto(text);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_WriteRecordText)->Unit(benchmark::kMillisecond);

// Saves in the game lie a session apart, and the log's fold into the main file, started on
// a thread of its own by a long log, is over by the next one; back to back (above) a save
// may run beside that fold and share the disk with it.
void BM_SaveAfterAPause(benchmark::State& state) {
  state.SetLabel("one save of that record after a pause in which the background log fold can end");
  Prepare();
  bench::FrameStats saves;
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    state.ResumeTiming();
    saves.Add(bench::TimeMs([] { benchmark::DoNotOptimize(LoadPlayerData::Save()); }));
  }
  saves.Report(state, "ms_");
}
BENCHMARK(BM_SaveAfterAPause)->Unit(benchmark::kMillisecond)->Iterations(75);

// Load as at the start of a run: the store is open, the registry is new.
void BM_Load(benchmark::State& state) {
  state.SetLabel("load of that record from the open store (already read from the file) into a new registry");
  Prepare();
  for (auto _ : state) {
    ZanthoStaticData::Reset();
    LoadPlayerData::Load();
    benchmark::DoNotOptimize(ZanthoStaticData::s_TempMaxFollowerID);
  }
  if (ZanthoStaticData::PlayerData().CalculateTotalFollowerNumber() != kFollowers)
    state.SkipWithError("lost followers");
  // A backup means the record did not load whole, and every load paid for keeping it.
  if (platform::KeyValueStore::Current().HasKey(LoadPlayerData::PrefsKey_PlayerDataBackup))
    state.SkipWithError("the record did not load whole");
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// Load including opening the store file and reading it from disk.
void BM_OpenStoreFileAndLoad(benchmark::State& state) {
  state.SetLabel("open of the store file (checked, read whole) and load of the record, as a start does");
  Prepare();
  for (auto _ : state) {
    platform::KeyValueStore::OpenFile(StoreFile());
    ZanthoStaticData::Reset();
    LoadPlayerData::Load();
    benchmark::DoNotOptimize(ZanthoStaticData::s_TempMaxFollowerID);
  }
}
BENCHMARK(BM_OpenStoreFileAndLoad)->Unit(benchmark::kMillisecond);

// Save and load without the disk, to set beside a JSON peer that parses and writes the same text.
void BM_PlayerRecordSaveLoad(benchmark::State& state) {
  state.SetLabel("load then save of the record in an in-memory store: the JSON work alone");
  Prepare();
  const std::string text = platform::KeyValueStore::Current().GetString("PlayerData");
  platform::KeyValueStore::OpenInMemory();
  platform::KeyValueStore::Current().SetString("PlayerData", text);
  for (auto _ : state) {
    ZanthoStaticData::Reset();
    LoadPlayerData::Load();
    benchmark::DoNotOptimize(LoadPlayerData::Save());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  platform::KeyValueStore::OpenFile(StoreFile());
}
BENCHMARK(BM_PlayerRecordSaveLoad)->Unit(benchmark::kMillisecond);

// Load and save through the store file, as a run that starts, plays and saves does; set
// beside a peer that does the same with Python's sqlite3 and json.
void BM_PlayerRecordSaveLoadThroughFile(benchmark::State& state) {
  state.SetLabel("open of the store file, load of the record, save back (one synced transaction)");
  Prepare();
  const std::size_t bytes = platform::KeyValueStore::Current().GetString("PlayerData").size();
  for (auto _ : state) {
    platform::KeyValueStore::OpenFile(StoreFile());
    ZanthoStaticData::Reset();
    LoadPlayerData::Load();
    benchmark::DoNotOptimize(LoadPlayerData::Save());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_PlayerRecordSaveLoadThroughFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantho

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The store file is closed before its folder goes.
  platform::KeyValueStore::OpenInMemory();
  std::error_code ignored;
  std::filesystem::remove_all(zantho::StoreFile().parent_path(), ignored);
  return 0;
}

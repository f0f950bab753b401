// The game binary plays whole sessions with --autoplay: the line it prints must match
// the record it saved in its store.

#include "app/ComponentTypes.h"
#include "platform/services/Json.h"
#include "platform/services/KeyValueStore.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// One child game process. The pipe is open from popen until pclose, and the exit code stays -1
// unless the child ended with a status of its own.
struct GameRun {
  FILE* pipe = nullptr;
  std::filesystem::path dataDir;
  std::string output;
  int exitCode = -1;
};

class AutoplayBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zantho::ResetProcessState();
    // The process id in the name keeps test processes that run side by side out of each other's
    // folders.
    m_Root = std::filesystem::temp_directory_path() / ("zantho-autoplay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_Root);
  }
  // The reset closes the store file a test opened before its folder goes.
  void TearDown() override {
    zantho::ResetProcessState();
    std::filesystem::remove_all(m_Root);
  }
  std::filesystem::path m_Root;
};

TEST_F(AutoplayBinaryTest, TenSeedsEachSaveExactlyTheFollowersAndMoneyPrinted) {
  constexpr int CONST_Seeds = 10;
  std::vector<GameRun> runs(CONST_Seeds);
  // All ten play at once; each has its own data folder.
  for (int seed = 0; seed < CONST_Seeds; ++seed) {
    GameRun& run = runs[static_cast<std::size_t>(seed)];
    run.dataDir = m_Root / ("seed-" + std::to_string(seed));
    // Standard error is joined to standard output, so error log lines land in the same text as the
    // settlement line. Seeds run from 1 to 10 while the folders run from seed-0 to seed-9.
    const std::string command =
        std::string(ZANTHO_BINARY) +
        " --headless --scene SoapBox --autoplay --offline --log-level error --frames 60000 --seed " +
        std::to_string(seed + 1) + " --data-dir " + run.dataDir.string() + " 2>&1";
    run.pipe = popen(command.c_str(), "r");
    ASSERT_NE(run.pipe, nullptr);
  }
  // Each pipe is read to its end before pclose, which waits for that child to finish. The later
  // games keep running meanwhile and at worst wait on a full pipe until their turn comes.
  for (GameRun& run : runs) {
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), run.pipe) != nullptr) run.output += buffer.data();
    const int status = pclose(run.pipe);
    // A child killed by a signal has no exit status, so it keeps -1 and misses the zero expected
    // below.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::regex settlementLine(R"(^settlement money=(\d+) followers=(\d+)$)");
  int followersOverAll = 0;
  for (int seed = 0; seed < CONST_Seeds; ++seed) {
    const GameRun& run = runs[static_cast<std::size_t>(seed)];
    SCOPED_TRACE("seed " + std::to_string(seed + 1) + ":\n" + run.output);
    EXPECT_EQ(run.exitCode, 0);
    int printed = 0;
    int money = -1;
    int followers = -1;
    std::size_t start = 0;
    // Walks the output line by line. A last line without a newline is still checked: "a\nb" yields
    // "a" from 0, then "b" from 2 with end at npos, and the loop stops.
    while (start < run.output.size()) {
      const std::size_t end = run.output.find('\n', start);
      const std::string text =
          run.output.substr(start, end == std::string::npos ? std::string::npos : end - start);
      std::smatch match;
      if (std::regex_match(text, match, settlementLine)) {
        // Counting the matches makes a settlement printed twice fail, where keeping the last
        // values alone would hide it.
        ++printed;
        money = std::stoi(match[1]);
        followers = std::stoi(match[2]);
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
    ASSERT_EQ(printed, 1);
    // A direct start has no bundle fetcher by design, and nothing to report for it.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos);

    // The store as the game left it on disk.
    ASSERT_TRUE(platform::KeyValueStore::OpenFile(run.dataDir / "prefs.sqlite3"));
    // The child has exited by now, so this reads what was really written and not something it
    // still held in memory.
    const std::string text = platform::KeyValueStore::Current().GetString("PlayerData");
    ASSERT_FALSE(text.empty());
    const auto record = platform::ParseJson(text);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["Money"].get<int>(), money);
    const platform::Json& saved = (*record)["m_FollowerArray"];
    ASSERT_TRUE(saved.is_array());
    EXPECT_EQ(static_cast<int>(saved.size()), followers);
    for (const platform::Json& follower : saved) {
      EXPECT_EQ(follower["ReligionLevel"].get<int>(), 1);
      EXPECT_FALSE(follower["FollowerName"].get<std::string>().empty());
    }
    // The default of 0 makes a missing key fail as well as a wrong value.
    EXPECT_EQ(platform::KeyValueStore::Current().GetInt("CalanderShift", 0), 1);
    followersOverAll += followers;
  }
  // Sessions that win nothing would satisfy all the equalities above with 0 on both sides, so at
  // least one of the ten must gain a follower.
  EXPECT_GT(followersOverAll, 0);
}

}  // namespace

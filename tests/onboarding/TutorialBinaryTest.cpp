// The tutorial played from outside through the script driver, as a finger taps: the guide,
// the option pairs (pressed, and held in the hold step), the duel offer and the continue
// control. The show's money and followers never reach the saved record; the calendar
// moves on a day.

#include "platform/services/Json.h"
#include "platform/services/KeyValueStore.h"
#include "tests/app/GameProcess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <unistd.h>

namespace zantho::test {
namespace {

// Each wait leaves the step its reaction, walk or collect effect before the next tap.
constexpr const char* CONST_Script = R"(wait-scene Tutorial
wait 0.5
press GuidePanel/Box          # the first message
wait 0.5
press GuidePanel/Box          # the first passer-by
wait 0.5
press Grid/0                  # call him over
wait 4
press Grid/1                  # a line he dislikes
wait 2.5
press Grid/0                  # a kinder one
wait 2.5
press GuidePanel/Box          # the hold guide comes up
hold Grid/0 0.6
wait 1.5
press Grid/1                  # he catches fire
wait 2.5
press Grid/0                  # and is collected
wait 4
press Grid/0                  # the second passer-by
wait 4
press EnterDuelDialog         # the duel
wait 0.5
press Grid/1
wait 2.5
press Grid/0
wait 4
press GuidePanel/Box          # the duel is won
wait 0.5
press Grid/1                  # the crowd, all at once
wait 4
press GuidePanel/Box          # the combo
wait 1.5
print MoneyNumberValue
print FansNumberValue
store CalanderShift
record
press ContinueButton
wait 1
)";

class TutorialBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    m_DataDir = std::filesystem::temp_directory_path() / ("zantho-tutorial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_DataDir);
    std::filesystem::create_directories(m_DataDir);
  }
  void TearDown() override {
    platform::KeyValueStore::OpenInMemory();
    std::filesystem::remove_all(m_DataDir);
  }
  platform::KeyValueStore& OpenStore() {
    EXPECT_TRUE(platform::KeyValueStore::OpenFile(m_DataDir / "prefs.sqlite3"));
    return platform::KeyValueStore::Current();
  }

  std::filesystem::path m_DataDir;
};

TEST_F(TutorialBinaryTest, APlayerTapsThroughTheTutorialAndKeepsTheRecordAsItWas) {
  platform::KeyValueStore& seed = OpenStore();
  seed.SetString("PlayerData",
                 R"({"Money":500,"m_FollowerArray":[{"Prefab":"OldMan","ReligionLevel":2,"ID":3}]})");
  seed.SetInt("CalanderShift", 4);
  ASSERT_TRUE(seed.Save());
  platform::KeyValueStore::OpenInMemory();

  const std::filesystem::path script = m_DataDir / "tutorial.script";
  std::ofstream(script) << CONST_Script;
  const GameRun run = RunGame("--headless --offline --seed 5 --data-dir " + m_DataDir.string() +
                              " --scene Tutorial --script " + script.string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find(
                "ui UIRoot/VictoryPanel/DataBackground/MoneyNumberValue active=1 alpha=1 text=\"1000\""),
            std::string::npos)
      << run.output;
  EXPECT_NE(
      run.output.find("ui UIRoot/VictoryPanel/DataBackground/FansNumberValue active=1 alpha=1 text=\"6\""),
      std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("store CalanderShift=5\n"), std::string::npos) << run.output;

  std::smatch shown;
  ASSERT_TRUE(std::regex_search(run.output, shown, std::regex("record (\\{.*\\})\n"))) << run.output;
  const auto live = platform::ParseJson(shown[1].str());
  ASSERT_TRUE(live);
  EXPECT_EQ((*live)["Money"], 500);
  ASSERT_EQ((*live)["m_FollowerArray"].size(), 1u) << "the tutorial's followers are a show";

  const auto saved = platform::ParseJson(OpenStore().GetString("PlayerData"));
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["Money"], 500);
  EXPECT_EQ((*saved)["m_FollowerArray"].size(), 1u);
  EXPECT_EQ(platform::KeyValueStore::Current().GetInt("CalanderShift", 0), 5);
}

}  // namespace
}  // namespace zantho::test

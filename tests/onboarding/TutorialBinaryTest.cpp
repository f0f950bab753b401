// The tutorial played from outside through the script driver, as a finger taps: the guide,
// the option pairs (pressed, and held in the hold step), the duel offer and the continue
// control. The show's money and followers never reach the saved record; the calendar
// moves on a day.

#include "TutorialTaps.h"

#include "platform/services/Json.h"
#include "platform/services/KeyValueStore.h"
#include "tests/app/ScriptFixture.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace zantho::test {
namespace {

const std::string CONST_Script = std::string("wait-scene Tutorial\n") + CONST_TutorialTaps +
                                 "print MoneyNumberValue\n"
                                 "print FansNumberValue\n"
                                 "store CalanderShift\n"
                                 "record\n"
                                 "press ContinueButton\n"
                                 "wait 1\n";

using TutorialBinaryTest = ScriptFixture;

TEST_F(TutorialBinaryTest, APlayerTapsThroughTheTutorialAndKeepsTheRecordAsItWas) {
  Seed({{"PlayerData", R"({"Money":500,"m_FollowerArray":[{"Prefab":"OldMan","ReligionLevel":2,"ID":3}]})"},
        {"CalanderShift", 4}});
  const GameRun run = Play(CONST_Script, "--scene Tutorial");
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

  const auto saved = platform::ParseJson(Stored("PlayerData"));
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["Money"], 500);
  EXPECT_EQ((*saved)["m_FollowerArray"].size(), 1u);
  ASSERT_TRUE(platform::KeyValueStore::OpenFile(m_DataDir / "prefs.sqlite3"));
  EXPECT_EQ(platform::KeyValueStore::Current().GetInt("CalanderShift", 0), 5);
}

}  // namespace
}  // namespace zantho::test

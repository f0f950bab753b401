// The simple player of the whole game, from a fresh data folder: it passes the title, spends in
// the room, plays the session and comes back, day after day, and prints a line per day.

#include "platform/services/Json.h"
#include "tests/app/ScriptFixture.h"

#include <regex>
#include <sstream>
#include <vector>

namespace zantho::test {
namespace {

struct Day {
  int money = 0;
  int religionLevels = 0;  // from the religion line that follows the day line
  int followers = 0;
  int attributeSum = 0;
  std::string skills;
  std::string equipped;
};

// The day lines of the output, in order; a line of the wrong shape fails the test.
std::vector<Day> DayLines(const std::string& output) {
  static const std::regex line(
      R"(day (\d+) money=(-?\d+) followers=(\d+) attributes=(\d+),(\d+),(\d+),(\d+),(\d+) skills=([A-Za-z,]*) equipped=([A-Za-z]*))");
  std::vector<Day> days;
  static const std::regex religion(R"(religion day (\d+) levels=(\d+) highest=(\d+))");
  std::istringstream lines(output);
  for (std::string text; std::getline(lines, text);) {
    std::smatch r;
    if (std::regex_match(text, r, religion)) {
      EXPECT_EQ(std::stoi(r[1]), static_cast<int>(days.size())) << "after its day line: " << text;
      if (!days.empty()) days.back().religionLevels = std::stoi(r[2]);
      continue;
    }
    if (text.rfind("day ", 0) != 0) continue;
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, line)) << text;
    if (m.empty()) continue;
    EXPECT_EQ(std::stoi(m[1]), static_cast<int>(days.size()) + 1) << text;
    Day day{std::stoi(m[2]), 0, std::stoi(m[3]), 0, m[9], m[10]};
    for (int i = 4; i <= 8; ++i) day.attributeSum += std::stoi(m[i]);
    days.push_back(day);
  }
  return days;
}

class GameAutoPlayBinaryTest : public ScriptFixture {
 protected:
  GameRun AutoPlay(int days, int seed) {
    return RunGame("--headless --offline --autoplay --days " + std::to_string(days) + " --seed " +
                   std::to_string(seed) + " --data-dir " + m_DataDir.string());
  }
};

TEST_F(GameAutoPlayBinaryTest, ThirtyDaysFromAFreshFolderStudyLearnASkillConsultAndGrow) {
  for (const int seed : {1, 3}) {
    SCOPED_TRACE(seed);
    TearDown();
    SetUp();
    const GameRun run = AutoPlay(30, seed);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<Day> days = DayLines(run.output);
    ASSERT_EQ(days.size(), 30u) << run.output;
    EXPECT_GT(days.back().attributeSum, 0) << "study was bought";
    EXPECT_FALSE(days.back().skills.empty()) << "a skill was learned";
    EXPECT_EQ(days.back().equipped, days.back().skills.substr(0, days.back().skills.find(',')))
        << "and equipped";
    EXPECT_GT(days.back().money, days.front().money) << run.output;
    EXPECT_GT(days.back().followers, days.front().followers) << run.output;
    EXPECT_GT(days.back().religionLevels, days.front().religionLevels) << "consultations raise levels";
    // The game's own flow kept the record: what the last day shows is what is stored.
    const auto stored = platform::ParseJson(Stored("PlayerData"));
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["Money"], days.back().money);
    EXPECT_EQ((*stored)["EquippedSkillKey"], days.back().equipped);
    const platform::Json& counters = (*stored)["m_PlayerDataAchievement"];
    bool consulted = false;
    for (size_t i = 0; i < counters["Keys"].size(); ++i)
      consulted |= counters["Keys"][i] == "ConsultVictoryTimes" && counters["Values"][i] != "0";
    EXPECT_TRUE(consulted) << "it consulted";
  }
}

TEST_F(GameAutoPlayBinaryTest, ADayIsASessionThroughTheTitleAndTheRoom) {
  const GameRun run = AutoPlay(2, 5);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(DayLines(run.output).size(), 2u) << run.output;
  // The first start skips the tutorial at the title; the second return passes the mini-game.
  for (const char* scene :
       {"scene: Title", "scene: Room", "scene: SoapBox", "scene: TarnwickCrossAdvertisement"})
    EXPECT_NE(run.errors.find(scene), std::string::npos) << scene << "\n" << run.errors;
  EXPECT_EQ(run.errors.find("scene: Questions"), std::string::npos);
}

TEST_F(GameAutoPlayBinaryTest, DaysNeedTheSimplePlayer) {
  EXPECT_EQ(RunGame("--headless --offline --days 3 --data-dir " + m_DataDir.string()).exitCode, 2);
  EXPECT_EQ(RunGame("--headless --offline --autoplay --days 0 --data-dir " + m_DataDir.string()).exitCode, 2);
}

}  // namespace
}  // namespace zantho::test

// The achievement points: the check at the room's start that raises the strategy upper
// limit, and the counters as the player data panel lists them.

#include "data/ZanthoStudySetting.h"
#include "room/RoomAchievement.h"
#include "tests/room/RoomWorldFixture.h"
#include "ui/ReplacePlaceholder.h"

namespace zantho::test {
namespace {

class RoomAchievementTest : public RoomWorldFixture {
 protected:
  // Puts the whole total into one counter. The cases rely on the other counters being zero after
  // the reset and on one learnt skill counting as one point.
  static void SetPoints(int points) {
    Player().m_PlayerDataAchievement.SetSpecifiedValue(PlayerDataAchievement::SkillLearnTimes, points);
  }
  // The raw stored text. An empty string is taken to mean that nothing was saved since the store
  // was opened.
  std::string StoredRecord() const { return Store().GetString(ZanthoConstant::PrefsKey_PlayerData); }
};

// The step depends on whether total / 30 has grown since the last check, not on by how much: 29 to
// 30 goes from 0 to 1 and adds 10, and 25 to 95 goes from 0 to 3 and still adds 10.
TEST_F(RoomAchievementTest, CrossingAMultipleOfThirtyRaisesTheLimitByOneStep) {
  struct Case {
    const char* what;
    int last;
    int total;
    int32_t limit;
    // When set, the visit lifts the limit to 300 and does nothing with the points: the last row
    // has 60 of them, yet gets no further step and keeps its last total at 0.
    bool unlockFlag;
    int32_t limitAfter;
    // Follows the total upwards and never down: 50 with a new total of 20 stays 50.
    int lastAfter;
    // Tied to a grown total and not to a raised limit: 0 to 29 leaves the limit alone but is
    // saved, while 200 to 300 in the last row is not.
    bool saved;
  };
  const std::vector<Case> cases{
      {"29 points give nothing", 0, 29, 300, false, 300, 29, true},
      {"reaching 30", 29, 30, 300, false, 310, 30, true},
      {"25 to 95 is one step", 25, 95, 300, false, 310, 95, true},
      {"no new points", 40, 40, 300, false, 300, 40, false},
      {"fewer points than before", 50, 20, 300, false, 300, 50, false},
      {"never past the list", 0, 30, 355, false, 360, 30, true},
      {"an older save is raised to 300 first", 0, 60, 200, true, 300, 0, false},
  };
  for (const Case& c : cases) {
    // Each row needs its own record and store. Without the fresh store, a save from an earlier row
    // would count as this row's save; the seeding has to come after the reset that would wipe it.
    ResetProcessState();
    platform::KeyValueStore::OpenInMemory();
    Player().LastTimeTotalAchievePoints = c.last;
    Player().SetStrategyUpperLimit(c.limit);
    Player().UnLockStrategyUpperLimitForNewClient = c.unlockFlag;
    SetPoints(c.total);
    PassTutorial();
    OpenRoom();
    // The list's length is the cap that the 355 row depends on: a full step would give 365, and
    // the limit stops at 360.
    ASSERT_EQ(Room()->TalkStrategyBank().size(), 360u) << "the shipped list";
    EXPECT_EQ(Player().GetStrategyUpperLimit(), c.limitAfter) << c.what;
    EXPECT_EQ(Player().LastTimeTotalAchievePoints, c.lastAfter) << c.what;
    EXPECT_FALSE(Player().UnLockStrategyUpperLimitForNewClient) << c.what;
    EXPECT_EQ(!StoredRecord().empty(), c.saved) << c.what;
    // True for the last row as well, so lifting an older save to 300 must show the same message as
    // a step does.
    const bool raised = c.limitAfter != c.limit;
    // The room is clear, so a queued message is on show at once.
    EXPECT_TRUE(Room()->EventQueue().empty()) << c.what;
    if (raised) {
      EXPECT_EQ(LabelText("UIRoot/EventMessagePanel/Background/Title"),
                ReplacePlaceholder(Text("Room.Message.StrategyUpperLimit"), "(value)",
                                   std::to_string(c.limitAfter)))
          << c.what;
    } else {
      EXPECT_EQ(m_Harness.Find("UIRoot/EventMessagePanel"), nullptr) << c.what << ": no message";
    }
  }
}

TEST_F(RoomAchievementTest, NoCheckBeforeTheTutorialIsOverNorInTheDemonstration) {
  SetPoints(90);
  // PassTutorial stores -1 under this key; 2 leaves the tutorial unfinished. The 90 points would
  // be enough for a step if the check ran.
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 2);
  OpenRoom();
  EXPECT_EQ(Player().GetStrategyUpperLimit(), 300);
  // The last total stays at 0 too, so the skipped check has not marked the points as counted.
  EXPECT_EQ(Player().LastTimeTotalAchievePoints, 0);

  // A fresh start with the tutorial passed, so that the demonstration flag is the one thing left
  // to hold the check back.
  ResetProcessState();
  platform::KeyValueStore::OpenInMemory();
  ZanthoStaticData::s_DemoModeIsActive = true;
  SetPoints(90);
  PassTutorial();
  OpenRoom();
  EXPECT_EQ(Player().GetStrategyUpperLimit(), 300);
  EXPECT_TRUE(Room()->EventQueue().empty());
}

TEST_F(RoomAchievementTest, TheAchievementLabelListsEveryCounter) {
  // The text is built before a scene is opened, so the study settings have to be loaded by hand.
  ASSERT_TRUE(ZanthoStudySetting::InitializeStudySetting());
  ASSERT_GE(ZanthoStaticData::m_StudySetting.size(), 1u);
  PlayerDataAchievement& counters = Player().m_PlayerDataAchievement;
  counters.SetStrategyUseTimes("Joke", 4);
  counters.SetStrategyUseTimes("Rap", 2);
  const ZanthoStudySetting& study = ZanthoStaticData::m_StudySetting.front();
  counters.SetStudyItemBuyTimes(study.StudyKey, 3);
  counters.SetSpecifiedValue(PlayerDataAchievement::SkillLearnTimes, 10);
  counters.SetSpecifiedValue(PlayerDataAchievement::ConsultLevel6to7Times, 1);

  const std::string text = RoomAchievement::AchievementText(counters, ZanthoStaticData::m_StudySetting);
  std::vector<std::string> lines;
  // Cuts the text at each line break. A tail without a break would be dropped, so the count below
  // also proves that the last line ends in one: "a4\nb2\n" gives "a4" and "b2".
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  // Five strategies, one line per study item, then six more: skills learnt, consult victories and
  // four consult levels, the first named after level 2 and the last after level 7.
  ASSERT_EQ(lines.size(), 5 + ZanthoStaticData::m_StudySetting.size() + 6);
  EXPECT_EQ(lines[0], Text("Room.Achievement.StrategyUseTimes.Joke") + "4");
  EXPECT_EQ(lines[4], Text("Room.Achievement.StrategyUseTimes.Rap") + "2");
  EXPECT_EQ(lines[5], ReplacePlaceholder(Text("Room.Achievement.StudyItemBuyTimes"), "(studyitem)",
                                         Text(study.DisplayName)) +
                          "3");
  const std::size_t after = 5 + ZanthoStaticData::m_StudySetting.size();
  EXPECT_EQ(lines[after], Text("Room.Achievement.SkillLearnTimes") + "10");
  EXPECT_EQ(lines[after + 1], Text("Room.Achievement.ConsultVictoryTimes") + "0");
  EXPECT_EQ(lines[after + 2], ReplacePlaceholder(Text("Room.Achievement.ConsultLevelTimes"), "(level)",
                                                 Text("Consult.ReligionLevel.2")) +
                                  "0");
  EXPECT_EQ(lines.back(), ReplacePlaceholder(Text("Room.Achievement.ConsultLevelTimes"), "(level)",
                                             Text("Consult.ReligionLevel.7")) +
                              "1");

  // The player data panel's label, where it stands, gets the same text.
  PassTutorial();
  OpenRoom();
  // The label is looked up by path, so these names and their nesting must match the path read
  // below.
  platform::GameObject& panel = platform::GameObject::Create("PlayerDataPanel", m_Harness.Find("UIRoot"));
  platform::GameObject& region = platform::GameObject::Create("AchievementRegion", &panel);
  platform::GameObject& label = platform::GameObject::Create("AchievementLabel", &region);
  label.AddComponent<platform::Label>();
  Room()->RefreshAchievementData();
  EXPECT_EQ(LabelText("UIRoot/PlayerDataPanel/AchievementRegion/AchievementLabel"), text);
}

}  // namespace
}  // namespace zantho::test

/*
 * Checks the player record outside its follower logic: capped attributes, skills, room items,
 * study stock and the copy from a stored record into a live one. Several members exist twice, as a
 * working table and as a saved array, and each pair has its own calls to move data between them.
 * CopyData takes the saved form, rebuilds the working tables from it and converts older fields
 * into their present form. It leaves some members of the live record at their own values.
 */
#include "platform/services/Log.h"
#include "tests/progress/ProgressFixture.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

using PlayerDataTest = ProgressTest;

TEST_F(PlayerDataTest, AttributesAreReadAndWrittenByIndexAndCappedAt999) {
  struct Case {
    int index;
    float value;
    float stored;
  };
  // The cap of 999 works upwards only: 1500 is cut to 999, but -40 is stored unchanged.
  const Case cases[] = {{0, 12.5f, 12.5f},
                        {1, 999.0f, 999.0f},
                        {2, 1500.0f, 999.0f},
                        {3, -40.0f, -40.0f},
                        {4, 1000.0f, 999.0f}};
  for (const Case& c : cases) {
    ZanthoPlayerData record;
    record.SetData(c.index, c.value);
    EXPECT_EQ(record.GetData(c.index), c.stored) << c.index;
  }
  ZanthoPlayerData record;
  record.SetData(2, 1500.0f);
  EXPECT_EQ(record.Charm, 999.0f);
  // Writes to an index outside 0 to 4 are ignored and reads from one give zero, so the loop below
  // finds just the Charm value set before.
  record.SetData(7, 50.0f);
  record.SetData(-1, 50.0f);
  for (int i = 0; i < ZanthoPlayerData::Size; ++i) EXPECT_EQ(record.GetData(i), i == 2 ? 999.0f : 0.0f);
  EXPECT_EQ(record.GetData(-1), 0.0f);
  EXPECT_EQ(record.GetData(5), 0.0f);
}

TEST_F(PlayerDataTest, AttributeLimitDoublesUntil999) {
  ZanthoPlayerData record;
  // The limit starts at 10 and doubles up to 320, then goes straight to 999 where doubling would
  // give 640, and stays there. The level-up limit is three times as much at each step, so it ends
  // at 3 x 999 = 2997.
  const float limits[] = {20, 40, 80, 160, 320, 999, 999, 999};
  const float levelUpLimits[] = {60, 120, 240, 480, 960, 2997, 2997, 2997};
  EXPECT_EQ(record.GetCurrentLevelDataLimit(), 10.0f);
  EXPECT_EQ(record.GetCurrentLevelUpLimit(), 30.0f);
  for (size_t i = 0; i < std::size(limits); ++i) {
    record.AttributeLevelUp();
    EXPECT_EQ(record.GetCurrentLevelDataLimit(), limits[i]) << "level-up " << i + 1;
    EXPECT_EQ(record.GetCurrentLevelUpLimit(), levelUpLimits[i]) << "level-up " << i + 1;
  }
}

TEST_F(PlayerDataTest, LearnedSkillsAreHandedOutAsACopy) {
  ZanthoPlayerData record;
  EXPECT_TRUE(record.GetHaveLearnedSkills().empty());
  record.HaveLearnedSkills = {"RapKing"};
  std::vector<std::string> copy = record.GetHaveLearnedSkills();
  copy.push_back("Alpha");
  EXPECT_EQ(record.HaveLearnedSkills, (std::vector<std::string>{"RapKing"}));
}

TEST_F(PlayerDataTest, RoomItemsListIsBuiltOnFirstUseAndWrittenBackOnlyOnceBuilt) {
  ZanthoPlayerData record;
  record.ReceivedRoomDataArray = {{"Cup", 5}};
  // No working list has been built yet, so this call must leave the saved array alone; writing out
  // an empty list here would lose the stored cup.
  record.PrepareRoomItemsToArray();
  ASSERT_EQ(record.ReceivedRoomDataArray.size(), 1u);

  std::vector<ReceivedRoomData>& items = record.GetHaveGotRoomItems();
  ASSERT_EQ(items.size(), 1u);
  items.push_back({"Mat", 9});
  // The same list must come back each time. A rebuild from the array would drop the mat, which is
  // not saved until the next prepare call.
  EXPECT_EQ(&record.GetHaveGotRoomItems(), &items);
  EXPECT_EQ(record.ReceivedRoomDataArray.size(), 1u);
  record.PrepareRoomItemsToArray();
  ASSERT_EQ(record.ReceivedRoomDataArray.size(), 2u);
  EXPECT_EQ(record.ReceivedRoomDataArray[1].Key, "Mat");
  EXPECT_EQ(record.ReceivedRoomDataArray[1].Time, 9);
}

TEST_F(PlayerDataTest, StudyStockCountsAndTravelsThroughItsSavedArrayInOrder) {
  ZanthoPlayerData record;
  record.m_StudyAmount["Zen"] = 2;
  // An entry with zero stock is not counted by StudyAmountWithNumber, giving 2 of 3, yet it is
  // still saved and read back. The sum is 2 + 0 + 5 = 7.
  record.m_StudyAmount["Art"] = 0;
  record.m_StudyAmount["Book"] = 5;
  EXPECT_EQ(record.StudyAmountWithNumber(), 2);
  EXPECT_EQ(record.SummerizeStudyAmount(), 7);
  record.ClearAndPrepareSaveStudyAmount();
  ASSERT_EQ(record.SavedStudyAmount.size(), 3u);
  EXPECT_EQ(record.SavedStudyAmount[0].Key, "Zen");
  EXPECT_EQ(record.SavedStudyAmount[2].Number, 5);

  record.m_StudyAmount.clear();
  record.ParseFromSavedStudyAmount();
  EXPECT_EQ(record.m_StudyAmount.size(), 3u);
  EXPECT_EQ(record.m_StudyAmount.begin()->first, "Zen");
  EXPECT_EQ(record.m_StudyAmount.at("Book"), 5);

  record.m_StudyAmount.clear();
  // Here an empty table does clear the saved array, unlike room items, which are kept until their
  // list has been built.
  record.ClearAndPrepareSaveStudyAmount();
  EXPECT_TRUE(record.SavedStudyAmount.empty());
}

TEST_F(PlayerDataTest, CopyDataTakesTheSavedStateAndLeavesTheRunFlags) {
  ZanthoPlayerData stored;
  stored.Reaction = 1;
  stored.Thoughtfulness = 2;
  stored.Charm = 3;
  stored.Reasoning = 4;
  stored.Convincing = 5;
  stored.Money = 321;
  stored.EquippedSkillKey = "Alpha";
  stored.HaveLearnedSkills = {"Alpha"};
  stored.ReceivedRoomDataArray = {{"Cup", 3}};
  stored.ReceivedRoomItemArray = {"Old"};
  // This differs from the live record's own value, so the check after the copy shows that the flag
  // is not taken over. IsThinker and IsExpert below are set for the same reason.
  stored.VisitedSoapBox = false;
  stored.ReadyToReceiveRoomItemNum = 2;
  stored.m_CurrentAttributeLimit = 40;
  stored.m_FollowerArray = {Follower("OldMan", 2, 0, 3)};
  // Just the arrays are filled, as in a loaded record. The lookups after the copy work only if
  // CopyData also parses them into the working dictionary.
  stored.m_FollowerMaxLevel.Keys = {"OldMan"};
  stored.m_FollowerMaxLevel.Values = {"2"};
  stored.IsThinker = true;
  stored.IsExpert = true;
  stored.m_UsedStrategyList = {"Strategy.1"};
  stored.SavedStudyAmount = {{"Book", 4}};
  stored.IsActiveReplayFeature = false;
  stored.LastTimeTotalAchievePoints = 60;
  stored.m_PlayerDataAchievement.Keys = {"SkillLearnTimes"};
  stored.m_PlayerDataAchievement.Values = {"10"};
  stored.IsShowNiche = false;
  stored.m_CurrentForbiddens = {{"Room/Wall", {1.5f, 2.0f}, 3}};
  stored.JustClearForbidden = true;

  ZanthoPlayerData live;
  live.CopyData(stored);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(live.GetData(i), static_cast<float>(i + 1));
  EXPECT_EQ(live.Money, 321);
  EXPECT_EQ(live.EquippedSkillKey, "Alpha");
  EXPECT_EQ(live.HaveLearnedSkills, std::vector<std::string>{"Alpha"});
  EXPECT_EQ(live.GetHaveGotRoomItems().size(), 1u);
  // This older list is not carried over; the room items come from ReceivedRoomDataArray.
  EXPECT_TRUE(live.ReceivedRoomItemArray.empty());
  EXPECT_TRUE(live.VisitedSoapBox);
  EXPECT_EQ(live.ReadyToReceiveRoomItemNum, 2);
  EXPECT_EQ(live.GetCurrentLevelDataLimit(), 40.0f);
  EXPECT_EQ(live.GetFollowerNumber("OldMan"), 1);
  EXPECT_EQ(live.m_FollowerMaxLevel.GetInt("OldMan"), 2);
  EXPECT_FALSE(live.IsThinker);
  EXPECT_FALSE(live.IsExpert);
  EXPECT_EQ(live.m_UsedStrategyList, std::vector<std::string>{"Strategy.1"});
  EXPECT_EQ(live.m_StudyAmount.at("Book"), 4);
  EXPECT_FALSE(live.IsActiveReplayFeature);
  EXPECT_EQ(live.LastTimeTotalAchievePoints, 60);
  EXPECT_EQ(live.m_PlayerDataAchievement.SumTotalPoint(), 10);
  EXPECT_FALSE(live.IsShowNiche);
  ASSERT_EQ(live.m_CurrentForbiddens.size(), 1u);
  EXPECT_EQ(live.m_CurrentForbiddens[0].ColliderSize.x, 1.5f);
  EXPECT_TRUE(live.JustClearForbidden);
  EXPECT_FALSE(live.UnLockStrategyUpperLimitForNewClient);
}

TEST_F(PlayerDataTest, ALowerStoredStrategyLimitIsKeptAndFlaggedForTheRoom) {
  struct Case {
    int stored;
    bool flagged;
  };
  // A stored limit of 300 or more raises no flag, while 100 does. Even then the low value is kept
  // as stored; the flag and the log line are the only signs of it.
  for (const Case& c : {Case{100, true}, Case{300, false}, Case{350, false}}) {
    platform::LogCapture log;
    ZanthoPlayerData stored;
    stored.StrategyUpperLimit = c.stored;
    ZanthoPlayerData live;
    live.CopyData(stored);
    EXPECT_EQ(live.GetStrategyUpperLimit(), c.stored);
    EXPECT_EQ(live.UnLockStrategyUpperLimitForNewClient, c.flagged) << c.stored;
    EXPECT_EQ(log.Contains("this.UnLockStrategyUpperLimitForNewClient"), c.flagged);
  }
}

TEST_F(PlayerDataTest, OlderEquippedSkillListFillsAnEmptyEquippedSkill) {
  struct Case {
    std::string equipped;
    std::vector<std::string> older;
    std::string result;
  };
  // The first entry of the older list is used only when no skill is equipped. With both empty the
  // result stays empty, and the older list is not kept in the live record.
  const Case cases[] = {{"", {"Gossip", "Alpha"}, "Gossip"}, {"Alpha", {"Gossip"}, "Alpha"}, {"", {}, ""}};
  for (const Case& c : cases) {
    ZanthoPlayerData stored;
    stored.EquippedSkillKey = c.equipped;
    stored.EquipedSkillKeys = c.older;
    ZanthoPlayerData live;
    live.CopyData(stored);
    EXPECT_EQ(live.EquippedSkillKey, c.result);
    EXPECT_TRUE(live.EquipedSkillKeys.empty());
  }
}

TEST_F(PlayerDataTest, OlderFollowerCountsBecomeOneFollowerPerKindAfterTheSavedOnes) {
  ZanthoPlayerData stored;
  stored.m_FollowerArray = {Follower("OldMan", 3, 0, 8)};
  // Five young men still become a single follower, and a negative count adds none. The new ones
  // follow the saved follower with OldWoman before YoungMan, although the fields were set the
  // other way round.
  stored.FollowerYoungMan = 5;
  stored.FollowerOldWoman = 1;
  stored.FollowerAdultMan = -2;
  ZanthoPlayerData live;
  live.CopyData(stored);
  ASSERT_EQ(live.m_FollowerArray.size(), 3u);
  EXPECT_EQ(live.m_FollowerArray[0].ID, 8);
  EXPECT_EQ(live.m_FollowerArray[1].Prefab, "OldWoman");
  EXPECT_EQ(live.m_FollowerArray[2].Prefab, "YoungMan");
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(live.m_FollowerArray[i].ReligionLevel, 1);
    EXPECT_EQ(live.m_FollowerArray[i].ReligionValue, 0.0f);
    // Converted followers have no ID, time or name yet; those stay at their unset values.
    EXPECT_EQ(live.m_FollowerArray[i].ID, 0);
    EXPECT_EQ(live.m_FollowerArray[i].Time, 0);
    EXPECT_TRUE(live.m_FollowerArray[i].FollowerName.empty());
  }
  EXPECT_EQ(live.GetFollowerNumber("YoungMan"), 1);
  // The old count is not carried over. If it were saved with the live record, the next load would
  // add another follower for it.
  EXPECT_EQ(live.FollowerYoungMan, 0);
}

TEST_F(PlayerDataTest, AFreshRecordAsItsOwnSourceGainsNoFollowers) {
  ZanthoPlayerData live;
  // Source and target are the same object here, so the step must cope with reading the record it
  // writes to. With all old counts at zero it adds nothing.
  live.CheckFollowerBackwardCompatiblity(live);
  EXPECT_TRUE(live.m_FollowerArray.empty());
  EXPECT_EQ(live.CalculateTotalFollowerNumber(), 0);
}

}  // namespace
}  // namespace zantho

/*
 * Checks how the player record stores, numbers, counts, weighs, sorts and removes followers. The
 * record keeps them as shared objects in one page per kind; the pages are built from
 * m_FollowerArray when FollowerData() is first used, and ClearAndPrepareFollowerArray flattens
 * them back for saving. Two pieces of static state lie outside the record: s_TempMaxFollowerID,
 * the next ID to give out, and s_WightedFollowerNum, the computed weights. Tests that check given
 * IDs therefore set the counter first.
 */
#include "data/CustomerKind.h"
#include "progress/LocalTicks.h"
#include "tests/progress/ProgressFixture.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

using FollowerTest = ProgressTest;

// Returns the levels in list order, so a comparison checks both who is left and how they are
// sorted. A kind that has no page gives an empty list.
std::vector<int> Levels(ZanthoPlayerData& record, std::string_view kind) {
  std::vector<int> levels;
  for (const ZanthoFollowerRef& f : record.FollowerData().Pages[std::string(kind)].Followers) {
    levels.push_back(f->ReligionLevel);
  }
  return levels;
}

TEST(ZanthoFollowerDataTest, ReligionLevelRisesToSevenAndStays) {
  // The 9 shows that a level already above the cap is brought down to 7, not just left alone.
  const std::pair<int, int> cases[] = {{1, 2}, {6, 7}, {7, 7}, {9, 7}};
  for (const auto& [before, after] : cases) {
    ZanthoFollowerData follower;
    follower.ReligionLevel = before;
    follower.IncreaseReligionLevel();
    EXPECT_EQ(follower.ReligionLevel, after) << before;
  }
}

TEST(ZanthoFollowerDataTest, WeightedReligionValueIsTheLevelUpToThree) {
  // Levels 4 to 7 give zero here, so this value does not keep growing with the level.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
  for (const auto& [level, weight] : cases) {
    ZanthoFollowerData follower;
    follower.ReligionLevel = level;
    EXPECT_EQ(follower.GetWeightedReligionValue(), weight) << level;
  }
}

TEST(ZanthoFollowerDataTest, CopyFromTakesAllSixMembers) {
  // The values follow the member order Prefab, ReligionValue, ReligionLevel, ID, FollowerName,
  // Time. They all differ, so a skipped or swapped member would show.
  ZanthoFollowerData source{"OldWoman", 2.5f, 4, 12, "Mei", 99};
  ZanthoFollowerData copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.Prefab, "OldWoman");
  EXPECT_EQ(copy.ReligionValue, 2.5f);
  EXPECT_EQ(copy.ReligionLevel, 4);
  EXPECT_EQ(copy.ID, 12);
  EXPECT_EQ(copy.FollowerName, "Mei");
  EXPECT_EQ(copy.Time, 99);
}

TEST_F(FollowerTest, AddFollowerNumbersAndStampsOnlyWhatIsUnset) {
  ZanthoStaticData::s_TempMaxFollowerID = 5;
  // The stamp comes from the clock, so it is checked to lie between a reading taken before the
  // call and one taken after it.
  const int64_t before = CurrentLocalTicks();
  ZanthoFollowerData fresh = Follower("YoungMan", 1);
  fresh.Time = 0;
  const ZanthoFollowerRef added = Record().AddFollower(fresh);
  // This follower brings its own ID 40 and the helper's Time of 1, and both are kept. The counter
  // moves from 5 to 6 for the first follower alone; an ID given by the caller does not push it.
  const ZanthoFollowerRef numbered = Record().AddFollower(Follower("YoungMan", 1, 0.0f, 40));
  EXPECT_EQ(added->ID, 5);
  EXPECT_GE(added->Time, before);
  EXPECT_LE(added->Time, CurrentLocalTicks());
  EXPECT_EQ(numbered->ID, 40);
  EXPECT_EQ(numbered->Time, 1);
  EXPECT_EQ(ZanthoStaticData::s_TempMaxFollowerID, 6);
  ASSERT_EQ(Record().FollowerData().Pages["YoungMan"].Followers.size(), 2u);
  // The returned reference is the very object held in the page, so changes made through it reach
  // the record.
  EXPECT_EQ(Record().FollowerData().Pages["YoungMan"].Followers[0], added);
}

TEST_F(FollowerTest, LocalTicksCountFromYearOne) {
  // 2020-01-01 in ticks is about 6.37e17; the local offset is at most a day either way.
  const int64_t ticks = CurrentLocalTicks();
  // A tick is 100 ns, so a day is 86,400 x 10,000,000 = 864,000,000,000 ticks. A count that
  // started in 1970 would be near 1.6e16 and fail this lower bound; the upper bound is a hundred
  // years on.
  EXPECT_GT(ticks, 637'134'336'000'000'000 - 864'000'000'000);
  EXPECT_LT(ticks, 637'134'336'000'000'000 + 100LL * 365 * 864'000'000'000);
}

TEST_F(FollowerTest, AddFollowersCopiesTheTemplateAndNumbersEachCopy) {
  ZanthoStaticData::s_TempMaxFollowerID = 1;
  ZanthoFollowerData templ = Follower("OldMan", 2, 1.5f);
  templ.FollowerName = "Uncle";
  Record().AddFollowers(templ, 3);
  const auto& followers = Record().FollowerData().Pages["OldMan"].Followers;
  ASSERT_EQ(followers.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(followers[i]->ID, i + 1);
    EXPECT_EQ(followers[i]->FollowerName, "Uncle");
    EXPECT_EQ(followers[i]->ReligionLevel, 2);
  }
  // The copies are separate objects, so raising the level of one leaves the others as they were.
  EXPECT_NE(followers[0], followers[1]);
}

TEST_F(FollowerTest, TableIsBuiltFromTheArrayPageByPageAndSavedBackInPageOrder) {
  ZanthoPlayerData& record = Record();
  record.m_FollowerArray = {Follower("AdultMan", 1, 0, 1), Follower("OldMan", 2, 0, 2),
                            Follower("AdultMan", 3, 0, 3)};
  EXPECT_EQ(record.FollowerData().Pages.size(), 2u);
  EXPECT_EQ(record.FollowerData().Pages.begin()->first, "AdultMan");
  record.AddFollower(Follower("YoungWoman", 1, 0, 4));
  record.AddFollower(Follower("OldMan", 1, 0, 5));
  record.ClearAndPrepareFollowerArray();
  std::vector<int> ids;
  for (const ZanthoFollowerData& f : record.m_FollowerArray) ids.push_back(f.ID);
  // Pages keep the order in which their kinds first appeared: AdultMan holds 1 and 3, OldMan 2 and
  // 5, YoungWoman 4. Follower 5 joins the existing OldMan page and so is saved before 4, although
  // it was added later.
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 2, 5, 4}));
}

TEST_F(FollowerTest, CountsByKindAndMinimumLevel) {
  ZanthoPlayerData& record = Record();
  for (int level : {1, 2, 3, 0}) record.AddFollower(Follower("OldWoman", level));
  record.AddFollower(Follower("YoungMan", 7));
  EXPECT_EQ(record.SummarizeFollowerNumber("OldWoman", 2), 2);
  // The level 0 follower is left out here, giving 3 of the 4, but the total below does include it:
  // 4 + 1 = 5.
  EXPECT_EQ(record.GetFollowerNumber("OldWoman"), 3);
  EXPECT_EQ(record.GetFollowerNumber("AdultMan"), 0);
  EXPECT_EQ(record.CalculateTotalFollowerNumber(), 5);
  EXPECT_TRUE(record.HasOneMaxLevelFollower());
}

TEST_F(FollowerTest, WeightIsTheSumOfLevelsUntilOneReachesThree) {
  ZanthoPlayerData& record = Record();
  for (int level : {1, 2, 2}) record.AddFollower(Follower("AdultWoman", level));
  EXPECT_EQ(record.CalculateWeightedFollower("AdultWoman"), 5);
  record.AddFollower(Follower("AdultWoman", 3));
  // Once a level 3 follower is present, the weight is the count times three: 4 x 3 = 12, where the
  // plain sum would be 8.
  EXPECT_EQ(record.CalculateWeightedFollower("AdultWoman"), 12);
  EXPECT_EQ(record.CalculateWeightedFollower("OldMan"), 0);
  record.AddFollower(Follower("OldMan", 0));
  // A level 0 follower adds nothing, so its kind weighs the same as one without followers.
  EXPECT_EQ(record.CalculateWeightedFollower("OldMan"), 0);
}

TEST_F(FollowerTest, ALevelSevenFollowerMakesEveryKindWeighEightTimesItsCountUntilRemoved) {
  ZanthoPlayerData& record = Record();
  for (int level : {1, 7, 2}) record.AddFollower(Follower("OldMan", level));
  for (int level : {1, 1}) record.AddFollower(Follower("YoungWoman", level));
  record.AddFollower(Follower("AdultMan", 0));
  const std::vector<std::string> kinds(CustomerKind::CONST_Keys.begin(), CustomerKind::CONST_Keys.end());
  // This leftover key must be gone afterwards; the size of six below shows that the weights are
  // rebuilt from scratch.
  ZanthoStaticData::s_WightedFollowerNum["Stale"] = 99;
  record.CalculateAndSetWeightedFollowers(kinds);
  const auto& weighted = ZanthoStaticData::s_WightedFollowerNum;
  ASSERT_EQ(weighted.size(), 6u);
  // The weights follow the order of the kinds passed in; alphabetical order would put AdultMan
  // first.
  EXPECT_EQ(weighted.begin()->first, "OldMan");
  // 3 followers x 8 = 24. YoungWoman gets 2 x 8 = 16 without a level 7 follower of its own, while
  // AdultMan stays at zero because its one follower is level 0.
  EXPECT_EQ(weighted.at("OldMan"), 24);
  EXPECT_EQ(weighted.at("YoungWoman"), 16);
  EXPECT_EQ(weighted.at("AdultMan"), 0);
  EXPECT_EQ(weighted.at("OldWoman"), 0);

  record.RemoveMaxLevelFollower();
  EXPECT_FALSE(record.HasOneMaxLevelFollower());
  EXPECT_EQ(Levels(record, "OldMan"), (std::vector<int>{1, 2}));
  record.CalculateAndSetWeightedFollowers(kinds);
  // With the level 7 follower gone, the plain sums return: 1 + 2 = 3 and 1 + 1 = 2. The variable
  // is a reference to the static table, so it shows the new weights without being fetched again.
  EXPECT_EQ(weighted.at("OldMan"), 3);
  EXPECT_EQ(weighted.at("YoungWoman"), 2);
}

TEST_F(FollowerTest, RemovesTheLowestQualifyingFollowersAndKeepsTheListLowestFirst) {
  struct Case {
    std::vector<int> levels;
    int level;
    int n;
    std::vector<int> left;
  };
  // The level is a minimum and n an upper limit. In the first case 2, 3 and 5 qualify and the
  // lowest two go, leaving 1 and 5. In the third just the 5 qualifies, so one is removed although
  // three were asked for. The followers left are sorted lowest first.
  const Case cases[] = {
      {{1, 3, 2, 5}, 2, 2, {1, 5}},
      {{1, 3, 2, 5}, 1, 1, {2, 3, 5}},
      {{1, 3, 2, 5}, 4, 3, {1, 2, 3}},
      {{1, 1}, 2, 1, {1, 1}},
      {{}, 1, 1, {}},
  };
  for (const Case& c : cases) {
    // Each case needs an empty record, or followers from the case before would be counted in.
    ResetProcessState();
    ZanthoPlayerData& record = Record();
    for (int level : c.levels) record.AddFollower(Follower("OldMan", level));
    record.RemoveAboveSpecifiedLevelFollower("OldMan", c.level, c.n);
    EXPECT_EQ(Levels(record, "OldMan"), c.left) << "level " << c.level << " n " << c.n;
  }
}

TEST_F(FollowerTest, RemovalWithinALevelTakesTheLowestValueFirst) {
  ZanthoPlayerData& record = Record();
  for (float value : {5.0f, 1.0f, 3.0f}) record.AddFollower(Follower("OldMan", 2, value));
  // All three have level 2, so the value decides: 1.0 goes, and 3.0 and 5.0 stay in rising order.
  record.RemoveAboveSpecifiedLevelFollower("OldMan", 1, 1);
  const auto& left = record.FollowerData().Pages["OldMan"].Followers;
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->ReligionValue, 3.0f);
  EXPECT_EQ(left[1]->ReligionValue, 5.0f);
}

TEST_F(FollowerTest, RemovingFromAKindWithoutAPageChangesNothing) {
  Record().AddFollower(Follower("OldMan", 1));
  Record().RemoveAboveSpecifiedLevelFollower("Ghost", 1, 3);
  EXPECT_EQ(Record().CalculateTotalFollowerNumber(), 1);
  // The check uses contains because indexing with an unknown kind could itself create the page.
  EXPECT_FALSE(Record().FollowerData().Pages.contains("Ghost"));
}

TEST_F(FollowerTest, SortPutsHigherLevelsThenHigherValuesFirst) {
  std::vector<ZanthoFollowerRef> list;
  for (const auto& [level, value] : std::vector<std::pair<int, float>>{{1, 0}, {3, 1}, {3, 4}, {2, 7}}) {
    list.push_back(std::make_shared<ZanthoFollowerData>(Follower("OldMan", level, value)));
  }
  ZanthoPlayerData::SortFollowersFromBigLevel(list);
  std::vector<std::pair<int, float>> order;
  for (const auto& f : list) order.emplace_back(f->ReligionLevel, f->ReligionValue);
  // Highest first, the opposite of the order that removal leaves behind.
  EXPECT_EQ(order, (std::vector<std::pair<int, float>>{{3, 4}, {3, 1}, {2, 7}, {1, 0}}));
}

TEST_F(FollowerTest, SkillVisibilityNeedsAFollowerOfEveryRequiredKindOrOfAnyListedKind) {
  ZanthoPlayerData& record = Record();
  record.AddFollower(Follower("OldMan", 1));
  record.AddFollower(Follower("YoungMan", 0));
  const std::vector<std::string> kinds{"OldMan", "YoungMan"};
  using Conditions = std::map<std::string, int, std::less<>>;
  // The number in a condition is a switch, not an amount: OldMan passes a 3 with a single level 1
  // follower, and 0 means the kind is not needed. The next check fails because YoungMan's one
  // follower is level 0 and does not count.
  EXPECT_TRUE(record.CheckSkillAbleToShown_Each(kinds, Conditions{{"OldMan", 3}, {"YoungMan", 0}}));
  EXPECT_FALSE(record.CheckSkillAbleToShown_Each(kinds, Conditions{{"OldMan", 1}, {"YoungMan", 1}}));
  // The walk stops at the shorter of the two: one condition covers only the first kind.
  EXPECT_TRUE(record.CheckSkillAbleToShown_Each(kinds, Conditions{{"AdultMan", 0}}));
  EXPECT_TRUE(record.CheckSkillAbleToShown_Either(kinds));
  EXPECT_FALSE(record.CheckSkillAbleToShown_Either({"YoungMan", "OldWoman"}));
}

TEST_F(FollowerTest, BasicFollowersAreOnePerKindWithTheirDefaultNames) {
  ZanthoStaticData::s_TempMaxFollowerID = 1;
  // The names are looked up while the followers are created, so the table and language must be set
  // before that call.
  ASSERT_TRUE(platform::Localization::LoadShipped());
  ASSERT_TRUE(platform::Localization::SetLanguage("English"));
  Record().CreateBasicFollowerFromZero();
  ZanthoPlayerData& record = Record();
  ASSERT_EQ(record.FollowerData().Pages.size(), 6u);
  int id = 1;
  for (std::string_view kind : CustomerKind::CONST_Keys) {
    const auto& page = record.FollowerData().Pages[std::string(kind)].Followers;
    ASSERT_EQ(page.size(), 1u) << kind;
    EXPECT_EQ(page[0]->ReligionLevel, 1);
    EXPECT_EQ(page[0]->ReligionValue, 0.0f);
    // The IDs run from 1 in the order of CONST_Keys, so that order is part of the result.
    EXPECT_EQ(page[0]->ID, id++);
    EXPECT_NE(page[0]->Time, 0);
    EXPECT_EQ(page[0]->FollowerName,
              platform::Localization::Get("FemaleFollowerName.Default" + std::string(kind)));
    // The comparison above would still hold if both lookups gave back the raw key, so this rules
    // that out. Searching with rfind from position 0 tests the start of the text alone.
    EXPECT_NE(page[0]->FollowerName.rfind("FemaleFollowerName.", 0), 0u) << "name left unlocalised";
  }
}

}  // namespace
}  // namespace zantho

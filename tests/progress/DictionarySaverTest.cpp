/*
 * Checks a text dictionary that turns its values into numbers when they are read, and the
 * achievement counters that rest on the same storage. The working dictionary and the Keys and
 * Values arrays are separate copies: PrepareArray fills the arrays from the dictionary, and
 * ParseFromArray replaces the dictionary with the arrays. A change on one side is not seen on the
 * other until the matching call is made.
 */
#include "platform/services/Log.h"
#include "progress/DictionarySaver.h"
#include "progress/PlayerDataAchievement.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

struct NumberCase {
  const char* text;
  int asInt;
  float asFloat;
};

TEST(DictionarySaverTest, ReadsDecimalTextsAndCountsAnythingElseAsZero) {
  // The whole text must be a number, apart from outer spaces and a single sign. "2.5" and "1e3"
  // are numbers for GetFloat but zero for GetInt, and 99999999999 does not fit an int, so it reads
  // as zero and is not clamped.
  const NumberCase cases[] = {
      {"42", 42, 42.0f},   {"-7", -7, -7.0f}, {" 12 ", 12, 12.0f},
      {"+5", 5, 5.0f},     {"2.5", 0, 2.5f},  {"12abc", 0, 0.0f},
      {"", 0, 0.0f},       {"abc", 0, 0.0f},  {"99999999999", 0, 99999999999.0f},
      {"--3", 0, 0.0f},    {"+-3", 0, 0.0f},  {"nan", 0, 0.0f},
      {"1e3", 0, 1000.0f},
  };
  for (const NumberCase& c : cases) {
    DictionarySaver store;
    store.TryAdd("k", c.text);
    EXPECT_EQ(store.GetInt("k"), c.asInt) << '"' << c.text << '"';
    EXPECT_FLOAT_EQ(store.GetFloat("k"), c.asFloat) << '"' << c.text << '"';
  }
}

TEST(DictionarySaverTest, MissingKeyReadsZeroOrNothingAndIsNotAdded) {
  DictionarySaver store;
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  // GetValue tells an absent key from a stored zero, which GetInt cannot do. None of the three
  // reads may insert the key.
  EXPECT_FALSE(store.GetValue("missing").has_value());
  EXPECT_TRUE(store.Dict().empty());
}

TEST(DictionarySaverTest, TryAddReplacesInPlaceAndArraysKeepInsertionOrder) {
  DictionarySaver store;
  store.TryAdd("b", "1");
  store.TryAdd("a", "2");
  // Adding "b" again changes its value but keeps its first place, so the arrays come out as b, a
  // and not sorted.
  store.TryAdd("b", "3");
  store.PrepareArray();
  EXPECT_EQ(store.Keys, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(store.Values, (std::vector<std::string>{"3", "2"}));
  EXPECT_EQ(store.GetValue("b"), "3");
}

TEST(DictionarySaverTest, ParseFromArrayRebuildsTheWorkingDictionary) {
  DictionarySaver store;
  // This entry shows that parsing replaces the old contents and does not merge into them.
  store.TryAdd("stale", "1");
  store.Keys = {"x", "y"};
  store.Values = {"10", "20"};
  store.ParseFromArray();
  EXPECT_EQ(store.Dict().size(), 2u);
  EXPECT_EQ(store.GetInt("x"), 10);
  EXPECT_EQ(store.GetInt("y"), 20);
  EXPECT_FALSE(store.GetValue("stale"));
}

TEST(DictionarySaverTest, ArraysOfDifferentLengthsLoadEmptyWithAnError) {
  // Either array may be the longer one. Even the pairs that do match up are not loaded, and the
  // earlier entry is dropped as well.
  for (const auto& [keys, values] :
       std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
           {{"a", "b"}, {"1"}}, {{"a"}, {"1", "2"}}, {{}, {"1"}}}) {
    platform::LogCapture log;
    DictionarySaver store;
    store.TryAdd("stale", "1");
    store.Keys = keys;
    store.Values = values;
    store.ParseFromArray();
    EXPECT_TRUE(store.Dict().empty());
    EXPECT_EQ(log.Lines(), (std::vector<platform::LogLine>{
                               {platform::LogLevel::Error, "this.Keys.Length != this.Values.Length"}}));
  }
}

TEST(PlayerDataAchievementTest, CountersAddUpAcrossKinds) {
  PlayerDataAchievement achievement;
  achievement.IncrementSpecifiedValue(PlayerDataAchievement::SkillLearnTimes, 10);
  achievement.IncrementSpecifiedValue(PlayerDataAchievement::SkillLearnTimes, 10);
  for (int i = 0; i < 3; ++i) achievement.IncrementStrategyUseTimes("Rap");
  // 10 + 10 from the named counter and 3 from the strategy counter make 23.
  EXPECT_EQ(achievement.SumTotalPoint(), 23);
  EXPECT_EQ(achievement.GetSpecifiedValue("SkillLearnTimes"), 20);
  // The key is the counter's prefix joined directly to the strategy name.
  EXPECT_EQ(achievement.GetValue("StrategyUseTimesRap"), "3");
  EXPECT_EQ(achievement.GetStrategyUseTimes("Rap"), 3);
  EXPECT_EQ(achievement.GetStrategyUseTimes("Joke"), 0);
}

TEST(PlayerDataAchievementTest, PrefixedCountersUseTheirOwnKeys) {
  PlayerDataAchievement achievement;
  achievement.SetStudyItemBuyTimes("Book", 4);
  achievement.IncrementStudyItemBuyTimes("Book");
  achievement.SetStrategyUseTimes("Lesson", 2);
  EXPECT_EQ(achievement.GetValue("StudyItemBuyTimesBook"), "5");
  EXPECT_EQ(achievement.GetStudyItemBuyTimes("Book"), 5);
  EXPECT_EQ(achievement.GetValue("StrategyUseTimesLesson"), "2");
  // 4 + 1 = 5 purchases plus 2 strategy uses make 7.
  EXPECT_EQ(achievement.SumTotalPoint(), 7);
}

TEST(PlayerDataAchievementTest, TextsThatAreNotNumbersCountZeroAndIncrementRestartsThem) {
  PlayerDataAchievement achievement;
  // "lots" reads as zero, so the sum is 0 + 4. The later increment also starts from zero and
  // overwrites the text with "2".
  achievement.TryAdd(PlayerDataAchievement::ConsultVictoryTimes, "lots");
  achievement.SetSpecifiedValue(PlayerDataAchievement::ConsultLevel1to2Times, 4);
  EXPECT_EQ(achievement.SumTotalPoint(), 4);
  achievement.IncrementSpecifiedValue(PlayerDataAchievement::ConsultVictoryTimes, 2);
  EXPECT_EQ(achievement.GetValue("ConsultVictoryTimes"), "2");
}

TEST(PlayerDataAchievementTest, HugeCountersStopAtTheIntRangeInsteadOfWrapping) {
  PlayerDataAchievement achievement;
  achievement.SetSpecifiedValue("a", 2147483000);
  achievement.SetSpecifiedValue("b", 2147483000);
  // The true sum, 4294966000, is beyond int, so the total stops at 2147483647. The increment below
  // is held the same way: 2147483000 + 1000 would also pass the limit.
  EXPECT_EQ(achievement.SumTotalPoint(), 2147483647);
  achievement.IncrementSpecifiedValue("a", 1000);
  EXPECT_EQ(achievement.GetSpecifiedValue("a"), 2147483647);
}

}  // namespace
}  // namespace zantho

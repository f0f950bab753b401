/*
 * Checks the process-wide state of ZanthoStaticData: the live player record, the attribute
 * blackboard, the calendar, generated follower names, tables read from files and the skill check.
 * The state is static, so tests write to it directly and use the Clear and Reset calls where they
 * need a fresh start in between. Tests that read tables put a FixtureResources in use first and
 * write their own files into it. That order matters, because kind names stay as they are once they
 * have been read.
 */
#include "data/CustomerKind.h"
#include "platform/services/Log.h"
#include "tests/data/Fixtures.h"
#include "tests/progress/ProgressFixture.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

using StaticDataTest = ProgressTest;

TEST_F(StaticDataTest, PlayerRecordIsOneLiveRecordUntilCleared) {
  ZanthoPlayerData& first = ZanthoStaticData::PlayerData();
  first.Money = 10;
  EXPECT_EQ(&ZanthoStaticData::PlayerData(), &first);
  ZanthoStaticData::ClearPlayerData();
  // Fetches the record again instead of using first, because clearing may put a new object in its
  // place.
  EXPECT_EQ(ZanthoStaticData::PlayerData().Money, 0);
  EXPECT_TRUE(ZanthoStaticData::PlayerData().VisitedSoapBox);
}

TEST_F(StaticDataTest, SessionStartsWithTwoPassersByOnlyAboveAnAttributeSumOf100) {
  // The sum has to be above 100: exactly 100 gives 1 and 101 gives 2. The 100.5 case shows that
  // the sum is not cut to a whole number before it is compared.
  const std::pair<std::array<float, 5>, int> cases[] = {
      {{20, 20, 20, 20, 20}, 1}, {{20, 20, 20, 20, 21}, 2}, {{0, 0, 0, 0, 0}, 1}, {{100.5f, 0, 0, 0, 0}, 2}};
  for (const auto& [attributes, expected] : cases) {
    ZanthoStaticData::ClearPlayerData();
    for (int i = 0; i < 5; ++i) ZanthoStaticData::PlayerData().SetData(i, attributes[i]);
    EXPECT_EQ(ZanthoStaticData::FetchInitialMaxCustomerNum(), expected);
  }
}

TEST_F(StaticDataTest, BlackboardCountsEveryNoteAndKeepsTheLargestSizeOrAddsSums) {
  ZanthoStaticData::IncrementalPlayerDataBlackboard(2, 7, 0);
  // The smaller size 5 leaves the maximum at 7, but the note is still counted.
  ZanthoStaticData::IncrementalPlayerDataBlackboard(2, 5, 0);
  EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboardMaxValue[2], 7);
  EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboard[2], 2);
  // Charm is index 2. A size below the maximum adds the third argument to it, so 5 against 7 gives
  // 7 + 3 = 10.
  ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType::Charm, 5, 3);
  EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboardMaxValue[2], 10);
  // A size above the maximum replaces it and the third argument is not added: 12, not 15.
  ZanthoStaticData::IncrementalPlayerDataBlackboard(2, 12, 3);
  EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboardMaxValue[2], 12);
  EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboard[2], 4);
  // Indexes outside 0 to 4 must be ignored, without a write outside the arrays.
  ZanthoStaticData::IncrementalPlayerDataBlackboard(5, 9, 9);
  ZanthoStaticData::IncrementalPlayerDataBlackboard(-1, 9, 9);
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboard[i], 0);
  ZanthoStaticData::ClearPlayerDataBlackboard();
  EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboardMaxValue[2], 0);
  EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboard[2], 0);
}

TEST_F(StaticDataTest, StrongestAttributeIsTheFirstWithTheLargestCount) {
  // On a tie the lowest index wins, so {0, 2, 2, 0, 0} gives 1. When nothing was noted the result
  // is -1, which a caller must not use as an index.
  const std::pair<std::array<int, 5>, int> cases[] = {
      {{0, 2, 2, 0, 0}, 1}, {{0, 0, 0, 0, 0}, -1}, {{1, 0, 0, 0, 3}, 4}, {{4, 4, 4, 4, 4}, 0}};
  for (const auto& [counts, expected] : cases) {
    ZanthoStaticData::ClearPlayerDataBlackboard();
    for (int i = 0; i < 5; ++i) {
      // The size is 0 each time, so the result can depend only on how often an attribute was
      // noted.
      for (int n = 0; n < counts[i]; ++n) ZanthoStaticData::IncrementalPlayerDataBlackboard(i, 0, 1);
    }
    EXPECT_EQ(ZanthoStaticData::GetMaxIndexPlayerDataBlackboard(), expected);
  }
}

TEST_F(StaticDataTest, CalendarKeyNeedsAValidCalendarAValidDayAndAnIndexInside) {
  CalandarData& calendar = ZanthoStaticData::s_FetchedCalander;
  calendar.Days = {
      {true, "FilmPremiere"}, {true, "KpopSinger"}, {false, "HikingActivity"}, {true, "SemesterBegin"}};
  EXPECT_FALSE(ZanthoStaticData::IsCalanderValid());
  // Day 1 is filled in and valid, yet gives no key until the calendar as a whole is marked valid.
  EXPECT_EQ(ZanthoStaticData::FetchCalanderKey(1), "");
  calendar.Valid = true;
  EXPECT_TRUE(ZanthoStaticData::IsCalanderValid());
  // Index 2 is a day marked as not valid; 4 and -1 lie outside the four days.
  const std::pair<int, const char*> cases[] = {{0, "FilmPremiere"},  {1, "KpopSinger"}, {2, ""},
                                               {3, "SemesterBegin"}, {4, ""},           {-1, ""}};
  for (const auto& [index, key] : cases) EXPECT_EQ(ZanthoStaticData::FetchCalanderKey(index), key) << index;
}

TEST_F(StaticDataTest, TodayIsDayOneMovedOnByTheStoredShift) {
  ZanthoStaticData::s_FetchedCalander = {
      true, "20261223", {{true, "A"}, {true, "B"}, {true, "C"}, {true, "D"}}};
  // Without a stored shift, today is index 1. A shift of 2 gives index 3, "D", and 3 gives index
  // 4, past the end.
  EXPECT_EQ(ZanthoStaticData::FetchCalanderKeyToday(), "B");
  platform::KeyValueStore::Current().SetInt("CalanderShift", 2);
  EXPECT_EQ(ZanthoStaticData::FetchCalanderKeyToday(), "D");
  platform::KeyValueStore::Current().SetInt("CalanderShift", 3);
  EXPECT_EQ(ZanthoStaticData::FetchCalanderKeyToday(), "");
  // 1 + 2147483647 does not fit in an int. The sum must not wrap round to some other index.
  platform::KeyValueStore::Current().SetInt("CalanderShift", 2147483647);
  EXPECT_EQ(ZanthoStaticData::FetchCalanderKeyToday(), "");
}

TEST_F(StaticDataTest, GeneratedNamesPutTheGivenNameFirstOnlyInEnglish) {
  // The name parts are translated texts, so the shipped translations have to be loaded before
  // names are made.
  ASSERT_TRUE(platform::Localization::LoadShipped());
  // Collects the texts numbered 0 to 10 under a prefix in the current language, so it must be
  // called after SetLanguage.
  const auto texts = [](const char* prefix) {
    std::set<std::string> all;
    for (int i = 0; i <= 10; ++i) all.insert(platform::Localization::Get(prefix + std::to_string(i)));
    return all;
  };
  for (const char* language : {"English", "TraditionalChinese"}) {
    ASSERT_TRUE(platform::Localization::SetLanguage(language));
    // GenerateFollowerNames appends, so names from the language before would spoil the counts and
    // the checks.
    ZanthoStaticData::s_TempMaleFollwerNames.clear();
    ZanthoStaticData::s_TempFemaleFollwerNames.clear();
    ZanthoStaticData::GenerateFollowerNames(20);
    ASSERT_EQ(ZanthoStaticData::s_TempMaleFollwerNames.size(), 20u);
    ASSERT_EQ(ZanthoStaticData::s_TempFemaleFollwerNames.size(), 20u);
    const bool english = std::string_view(language) == "English";
    const auto families = texts("FollowerFamillyName.");
    for (const auto& [queue, givenPrefix] :
         {std::pair{&ZanthoStaticData::s_TempMaleFollwerNames, "MaleFollowerName."},
          std::pair{&ZanthoStaticData::s_TempFemaleFollwerNames, "FemaleFollowerName."}}) {
      const auto given = texts(givenPrefix);
      for (const std::string& name : *queue) {
        // Splits at the first space, which works as long as the part in front has no space of its
        // own.
        const size_t space = name.find(' ');
        ASSERT_NE(space, std::string::npos) << name;
        const std::string first = name.substr(0, space);
        const std::string second = name.substr(space + 1);
        EXPECT_TRUE((english ? given : families).count(first)) << language << ": " << name;
        EXPECT_TRUE((english ? families : given).count(second)) << language << ": " << name;
      }
    }
  }
}

TEST_F(StaticDataTest, GeneratedNamesAreAppendedAndVary) {
  ASSERT_TRUE(platform::Localization::LoadShipped());
  // Names already in the queue stay in front of the new ones, which makes 1 + 30 = 31.
  ZanthoStaticData::s_TempMaleFollwerNames.push_back("Waiting");
  ZanthoStaticData::GenerateFollowerNames(30);
  EXPECT_EQ(ZanthoStaticData::s_TempMaleFollwerNames.front(), "Waiting");
  EXPECT_EQ(ZanthoStaticData::s_TempMaleFollwerNames.size(), 31u);
  const std::set<std::string> distinct(ZanthoStaticData::s_TempFemaleFollwerNames.begin(),
                                       ZanthoStaticData::s_TempFemaleFollwerNames.end());
  // Names may repeat, so the test asks for more than 10 different ones among the 30, not for 30.
  EXPECT_GT(distinct.size(), 10u);
}

TEST_F(StaticDataTest, KindNamesComeFromTheTemplateTableOnceItCanBeRead) {
  FixtureResources resources;
  resources.Use();
  platform::LogCapture log;
  // There is no table yet. The failed read is logged but not remembered, so the call after the
  // file is written tries again and succeeds.
  EXPECT_TRUE(ZanthoStaticData::CustomerNames().empty());
  EXPECT_TRUE(log.Contains("InitializeCustomerTemplate() load fail"));

  resources.Write("CharacterTemplates.tsv",
                  "Key\tName\tDescription\tCash\n"
                  "OldMan\tA\tB\t10\t1\t0\t1\t0\t0\n"
                  "YoungWoman\tC\tD\t5\t0\t1\t0\t0\t1\n");
  EXPECT_EQ(ZanthoStaticData::CustomerNames(), (std::vector<std::string>{"OldMan", "YoungWoman"}));
  // A successful read is kept: the changed file, with its single row, is not read and the two
  // kinds stay.
  resources.Write("CharacterTemplates.tsv", "Key\nChanged\n");
  EXPECT_EQ(ZanthoStaticData::CustomerNames().size(), 2u);
}

TEST_F(StaticDataTest, StrategyListComesFromTheDownloadedTextWhenThereIsOne) {
  FixtureResources resources;
  resources.Use();
  // The kinds matter for the strategy rows: with two of them, m_RolesBuff takes the first two
  // numbers after the fourth column, 1 and 2.
  resources.Write("CharacterTemplates.tsv", "Key\nOldMan\nOldWoman\n");
  resources.Write("StrategyList.tsv", "1\tShipped.1\tRap\t5\t1\t2\t3\t4\t5\n");
  std::vector<TalkStrategy> list;
  ZanthoStaticData::LoadStrategyListCheckPreload(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].m_ContentKey, "Shipped.1");
  EXPECT_EQ(list[0].m_RolesBuff, (std::vector<int32_t>{1, 2}));

  ZanthoStaticData::s_PreloadedStrategyFileContent =
      "7\tDownloaded.7\tJoke\t2\t9\t8\t7\t6\t5\n8\tDownloaded.8\tLesson\t1\t0\t0\t0\t0\t0\n";
  // The downloaded text now takes the place of the shipped file. Rows are added to the list, not
  // swapped in, so 1 + 2 gives 3, and the first line is already data, not a heading.
  ZanthoStaticData::LoadStrategyListCheckPreload(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].m_ContentKey, "Downloaded.7");
  EXPECT_EQ(list[1].m_Type, SoapBoxStrategy::Joke);
  EXPECT_EQ(list[2].m_StrategyID, 8);

  // Text passed in directly is used as it is. Blank lines add no row, and the downloaded text is
  // not read a second time.
  ZanthoStaticData::LoadStrategyListCheckPreload(list, "\n\n");
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(StaticDataTest, MissingStrategyListLeavesTheListAlone) {
  FixtureResources resources;
  resources.Use();
  std::vector<TalkStrategy> list(1);
  ZanthoStaticData::LoadStrategyListCheckPreload(list);
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(StaticDataTest, UsingASkillCountsEveryFollowerTenfoldWhileALevelSevenOneExists) {
  ZanthoSkillTable skills;
  // "Each" needs its number from every kind listed. "Either" needs 30 from a single kind.
  skills["Each"].Conditions = {{"OldMan", 20}, {"YoungMan", 0}};
  skills["Either"].EitherCondition = 30;
  skills["Either"].Conditions = {{"OldMan", 0}, {"YoungMan", 0}};
  const std::vector<std::string> kinds{"OldMan", "YoungMan"};
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  record.AddFollower(Follower("OldMan", 1));
  record.AddFollower(Follower("OldMan", 2));
  for (int i = 0; i < 3; ++i) record.AddFollower(Follower("YoungMan", 1));

  EXPECT_FALSE(ZanthoStaticData::CheckIsAbleToUseSkill("Unknown", skills, record, kinds));
  // There are 2 OldMan and 3 YoungMan followers, too few for 20 or 30.
  EXPECT_FALSE(ZanthoStaticData::CheckIsAbleToUseSkill("Each", skills, record, kinds));
  EXPECT_FALSE(ZanthoStaticData::CheckIsAbleToUseSkill("Either", skills, record, kinds));

  // One follower at level 7 multiplies the count of both kinds by ten, giving 20 and 30. That just
  // meets both skills, and the limits of 21 and 31 below just miss. The 31 also shows that kinds
  // are not added up, since the sum would be 50.
  record.FollowerData().Pages["YoungMan"].Followers[0]->ReligionLevel = 7;
  EXPECT_TRUE(ZanthoStaticData::CheckIsAbleToUseSkill("Each", skills, record, kinds));
  EXPECT_TRUE(ZanthoStaticData::CheckIsAbleToUseSkill("Either", skills, record, kinds));
  skills["Each"].Conditions["OldMan"] = 21;
  EXPECT_FALSE(ZanthoStaticData::CheckIsAbleToUseSkill("Each", skills, record, kinds));
  skills["Either"].EitherCondition = 31;
  EXPECT_FALSE(ZanthoStaticData::CheckIsAbleToUseSkill("Either", skills, record, kinds));
}

TEST_F(StaticDataTest, ResetBringsBackTheStartValues) {
  // Gives each value checked below something other than its start value, so a field that Reset
  // forgot would show.
  ZanthoStaticData::PlayerData().Money = 3;
  ZanthoStaticData::s_SoapBoxSceneExtraSec = 30;
  ZanthoStaticData::s_TempMaxFollowerID = 9;
  ZanthoStaticData::s_IsSoapBoxReplayActive = true;
  ZanthoStaticData::s_ReplayData = "{}";
  ZanthoStaticData::s_TempMaleFollwerNames.push_back("x");
  ZanthoStaticData::s_HasConsulted.insert(std::make_shared<ZanthoFollowerData>());
  ZanthoStaticData::s_FetchedCalander.Valid = true;
  ZanthoStaticData::SetIsWatchedAdvertisementThisTime(true);
  ZanthoStaticData::m_StudySetting.emplace_back();
  ZanthoStaticData::Reset();
  EXPECT_EQ(ZanthoStaticData::PlayerData().Money, 0);
  EXPECT_EQ(ZanthoStaticData::s_SoapBoxSceneExtraSec, 0);
  // The start value is 0, not 1; loading a record is what raises it to at least 1.
  EXPECT_EQ(ZanthoStaticData::s_TempMaxFollowerID, 0);
  EXPECT_FALSE(ZanthoStaticData::s_IsSoapBoxReplayActive);
  EXPECT_TRUE(ZanthoStaticData::s_ReplayData.empty());
  EXPECT_TRUE(ZanthoStaticData::s_TempMaleFollwerNames.empty());
  EXPECT_TRUE(ZanthoStaticData::s_HasConsulted.empty());
  EXPECT_FALSE(ZanthoStaticData::IsCalanderValid());
  EXPECT_FALSE(ZanthoStaticData::GetIsWatchedAdvertisementThisTime());
  EXPECT_TRUE(ZanthoStaticData::m_StudySetting.empty());
}

}  // namespace
}  // namespace zantho

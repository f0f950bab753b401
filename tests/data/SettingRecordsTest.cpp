/*
 * Reads small fixture tables through the setting readers and checks the records field by field,
 * along with the log lines for rows that were skipped or cells that fell back to 0. Most tests
 * share a fixture that resets process-wide state and copies the tables into a private resources
 * folder. Others build rows or records in memory to check the rules that work on them: the cash
 * draw, response and remark texts, and the two ways a skill's follower conditions are judged. The
 * last test covers the reader forms that fill the tables in ZanthoStaticData.
 */
#include "app/ComponentTypes.h"
#include "data/ConsultSetting.h"
#include "data/CustomerKind.h"
#include "data/SoapBoxCustomerData.h"
#include "data/TalkStrategy.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStaticData.h"
#include "data/ZanthoStudySetting.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/widgets/Localization.h"
#include "tests/data/Fixtures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace zantho {
namespace {

// Keeps the index order of the kinds, which the skill condition checks walk through.
const std::vector<std::string> kKinds(CustomerKind::CONST_Keys.begin(), CustomerKind::CONST_Keys.end());

// Each test reads its own copies of the small fixture tables.
class SettingTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // State is reset both before and after a test, so neither an earlier test nor this one leaks
    // into the next.
    ResetProcessState();
    m_Resources.Use();
    for (const char* table : {"SkillSetting.tsv", "StudySetting.tsv", "ConsultSetting.tsv",
                              "StrategyList.tsv", "CharacterTemplates.tsv", "CustomerResponses/OldMan.tsv"}) {
      // The tables are copied rather than linked, so a test may delete its own, as the last one
      // does, without touching the source tree.
      m_Resources.CopyFixture(table, table);
    }
  }
  void TearDown() override { ResetProcessState(); }
  // As a member it outlives TearDown(), so the old resource root returns after the reset.
  FixtureResources m_Resources;
};

SheetRows ReadRows(std::string_view path) {
  SheetRows rows;
  SheetRow header;
  SpreadSheetResourceLoader::ResourceLoadSpreadSheet(path, rows, false, header);
  return rows;
}

TEST_F(SettingTableTest, StrategyListSkipsRowsOfEightCellsOrFewer) {
  platform::LogCapture log;
  // The list starts with one blank record, so the 4 records below are that one plus 3 from the
  // table, and the first row read is at index 1.
  std::vector<TalkStrategy> list(1);  // the reader appends
  SoapBoxStrategyEnumConverter converter;
  TalkStrategy::AppendFromRows(list, ReadRows("StrategyList"), kKinds.size(), converter);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[1].m_StrategyID, 101);
  EXPECT_EQ(list[1].m_ContentKey, "Strategy.101");
  EXPECT_EQ(list[1].m_Type, SoapBoxStrategy::Rap);
  EXPECT_EQ(list[1].m_RecognitionBase, 5);
  EXPECT_EQ(list[1].m_RolesBuff, (std::vector<int32_t>{-3, -3, 0, 2, 8, 6}));
  // Nine cells: the buffs stop at the row's end.
  EXPECT_EQ(list[2].m_Type, SoapBoxStrategy::Joke);
  // Buffs begin at cell 4, so a row of 9 cells holds 9 - 4 = 5 of them, one fewer than there are
  // kinds.
  EXPECT_EQ(list[2].m_RolesBuff, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // An unknown kind key is Undefined; buffs stop at the number of kinds.
  EXPECT_EQ(list[3].m_Type, SoapBoxStrategy::Undefined);
  EXPECT_EQ(list[3].m_RolesBuff.size(), 6u);
  EXPECT_FALSE(list[3].m_IsCollect);
  // Rows too short for a strategy are dropped without a message, unlike in the other tables.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(TalkStrategyTest, BuffsFollowTheKindListLength) {
  SoapBoxStrategyEnumConverter converter;
  std::vector<TalkStrategy> list;
  // Cells 4 to 10 hold seven buffs. With a kind count of 1 just the first is taken, and with 0
  // none, though the record itself is still added.
  const SheetRows rows{{"7", "Strategy.7", "Gender", "2", "1", "2", "3", "4", "5", "6", "7"}};
  TalkStrategy::AppendFromRows(list, rows, 1, converter);
  TalkStrategy::AppendFromRows(list, rows, 0, converter);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].m_RolesBuff, std::vector<int32_t>{1});
  EXPECT_TRUE(list[1].m_RolesBuff.empty());
  EXPECT_EQ(list[0].ToString(),
            "[TalkStrategy: m_ContentKey=Strategy.7, m_IsCollect=False, m_Type=Gender, m_RecognitionBase=2, "
            "m_Role=(1)]");
}

TEST_F(SettingTableTest, TemplatesReadFlagsInTableOrderRemarksAndCash) {
  platform::LogCapture log;
  std::set<int> cashSeen;
  // The seeds are fixed, so the range of cash seen over 200 loads is the same on each run.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    platform::Random::Seed(seed);
    std::vector<SoapBoxCustomerData> list;
    ASSERT_TRUE(SoapBoxCustomerData::LoadCustomerTemplate(list));
    ASSERT_EQ(list.size(), 2u);
    cashSeen.insert(list[0].Cash);
    EXPECT_EQ(list[1].Cash, 1);  // a base of 1 stays 1
  }
  // A base of 10 yields 10 to 19, which fits the base plus a draw from 0 to base - 1. The same
  // rule gives a base of 1 no room to grow.
  EXPECT_EQ(*cashSeen.begin(), 10);
  EXPECT_EQ(*cashSeen.rbegin(), 19);

  std::vector<SoapBoxCustomerData> list;
  SoapBoxCustomerData::LoadCustomerTemplate(list);
  const SoapBoxCustomerData& oldMan = list[0];
  EXPECT_EQ(oldMan.PrefabName, "OldMan");
  EXPECT_EQ(oldMan.CustomerDisplayName, "CustomerDisplayName.OldMan");
  EXPECT_EQ(oldMan.Description, "CustomerDescription.OldMan");
  // The text lists Young, Adult, Old, while the table's columns run Old, Adult, Young. Swapping
  // the two orders would turn an old man into a young one.
  EXPECT_EQ(oldMan.m_RoleAttribute.ToString(), "[RoleAttribute: ] Male=1 Female=0 Young=0 Adult=0 Old=1");
  // A kind's own remarks come first and the shared default last; a kind without any of its own,
  // like the second record, is left with the default.
  EXPECT_EQ(oldMan.m_DialogStrings,
            (std::vector<std::string>{"Customer.Dialog.OldMan.0", "Customer.Dialog.OldMan.1",
                                      "Customer.Dialog.Default"}));
  EXPECT_EQ(list[1].m_RoleAttribute.ToString(), "[RoleAttribute: ] Male=0 Female=1 Young=1 Adult=0 Old=0");
  EXPECT_EQ(list[1].m_DialogStrings, std::vector<std::string>{"Customer.Dialog.Default"});
  EXPECT_TRUE(log.Contains("LoadCustomerTemplate() skip short row 3: 2 cells, needs 9"));
}

// Bases of 1 and below, negative ones included, come back as they are.
TEST(RandomizeCashTest, SmallBasesStay) {
  for (int base : {-4, 0, 1}) EXPECT_EQ(RandomizeCash(base), base);
}

TEST(RandomizeCashTest, HugeBasesStopAtTheTopOfTheRange) {
  platform::Random::Seed(3);
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  // Any draw above 0 would pass the top of the range, so the sum has to stop there instead of
  // overflowing.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomizeCash(top), top);
  // This is 1073741829. With a draw of up to one less than the base, the sum can reach 2147483657,
  // 10 past the top, and a wrapped sum would come out below the base and fail the check.
  constexpr int32_t large = (1 << 30) + 5;  // base plus its draw may pass the top
  for (int i = 0; i < 20; ++i) EXPECT_GE(RandomizeCash(large), large);
}

TEST_F(SettingTableTest, ResponsesAreSharedWithCopiesAndReplacedOnRead) {
  platform::LogCapture log;
  SoapBoxCustomerData kind;
  kind.PrefabName = "OldMan";
  kind.Description = "CustomerDescription.OldMan";
  kind.m_DialogStrings = {"Customer.Dialog.Default"};
  (*kind.m_ResponseMaps)["999"] = "Response.Stale";
  // The stale entry set above must vanish: a read replaces the old responses rather than adding to
  // them.
  ASSERT_TRUE(kind.ReadResponseRows(ReadRows("CustomerResponses/OldMan")));
  EXPECT_EQ(kind.m_ResponseMaps->size(), 2u);
  EXPECT_EQ(kind.m_ResponseMaps->at("101"), "Response.OldMan.101");  // the first of a repeated id stays
  EXPECT_FALSE(kind.m_ResponseMaps->contains("999"));
  EXPECT_TRUE(log.Contains("ReadResponseRows() skip repeated strategy id 101 of OldMan"));
  EXPECT_TRUE(log.Contains("ReadResponseRows() skip short row 4: 1 cells, needs 2"));

  SoapBoxCustomerData passerBy;
  passerBy.CopyFrom(kind);
  passerBy.CopyFrom(kind);
  // CopyFrom() appends remarks, so copying a kind with one remark twice leaves two. A record
  // should be copied into once if it is to match its kind.
  EXPECT_EQ(passerBy.m_DialogStrings.size(), 2u);
  // The description is not carried over to the copy, although the source has one.
  EXPECT_EQ(passerBy.Description, "");
  EXPECT_EQ(passerBy.PrefabName, "OldMan");
  // A later read of the kind's responses reaches passers-by made earlier.
  kind.ReadResponseRows({{"55", "Response.OldMan.55"}});
  // This holds because the read refills the same map object. If it gave the kind a new map
  // instead, the copy would keep the two older entries.
  EXPECT_EQ(passerBy.m_ResponseMaps->size(), 1u);
  EXPECT_TRUE(passerBy.m_ResponseMaps->contains("55"));
}

class LocalisedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    platform::Localization::LoadCsv(
        "KEY,English,TraditionalChinese\nResponse.A,Not bad,不錯\nRemark.A,Nice weather,天氣真好\n");
    platform::Localization::SetLanguage("English");
  }
  void TearDown() override { ResetProcessState(); }
};

TEST_F(LocalisedTextTest, ResponseAndRemarkTexts) {
  SoapBoxCustomerData data;
  EXPECT_EQ(data.TryGetResponseString("1"), "");  // empty map
  EXPECT_EQ(data.RandomizeDialogStrings(), "");   // no remarks
  *data.m_ResponseMaps = {{"1", "Response.A"}, {"2", ""}};
  data.m_DialogStrings = {"Remark.A"};
  // The lookup has two steps: id "1" gives the key Response.A, and that key gives the English
  // text.
  EXPECT_EQ(data.TryGetResponseString("1"), "Not bad");
  // An id with an empty key and an id that isn't in the map both give an empty string, so a caller
  // can't tell them apart.
  EXPECT_EQ(data.TryGetResponseString("2"), "");
  EXPECT_EQ(data.TryGetResponseString("3"), "");
  // With a single remark the random pick has one possible outcome, so no seed is needed.
  EXPECT_EQ(data.RandomizeDialogStrings(), "Nice weather");
}

TEST_F(SettingTableTest, SkillTableKeysConditionsByHeaderAndSkipsBadRows) {
  platform::LogCapture log;
  ZanthoSkillTable table;
  // Planted to show that a load clears the table first.
  table["Stale"] = {};
  ASSERT_TRUE(ZanthoSkillSetting::InitializeSkillSetting(table));
  ASSERT_EQ(table.size(), 3u);
  EXPECT_FALSE(table.contains("Stale"));
  std::vector<std::string> order;
  for (const auto& [key, skill] : table) order.push_back(key);
  // Iteration follows the rows, not the alphabet, which would put Alpha first. Swapping in a
  // sorted map would break this.
  EXPECT_EQ(order, (std::vector<std::string>{"RapKing", "Alpha", "TimeSuspend"}));  // the table's row order
  const ZanthoSkillSetting& rap = table.at("RapKing");
  EXPECT_EQ(rap.DisplayName, "Skill.Name.RapKing");
  EXPECT_EQ(rap.Description, "Skill.Description.RapKing");
  EXPECT_FLOAT_EQ(rap.ElapsedTime, 8.5f);
  EXPECT_FLOAT_EQ(rap.CooldownTime, 20.0f);
  EXPECT_EQ(rap.EitherCondition, 0);
  // The six numbers are stored under the kind names from the header cells, so a condition is
  // looked up by name and not by column.
  EXPECT_EQ(rap.Conditions, (std::map<std::string, int32_t, std::less<>>{{"OldMan", 0},
                                                                         {"OldWoman", 0},
                                                                         {"AdultMan", 0},
                                                                         {"AdultWoman", 0},
                                                                         {"YoungMan", 2},
                                                                         {"YoungWoman", 0}}));
  EXPECT_EQ(table.at("Alpha").EitherCondition, 3);
  // The unreadable "five" costs the row that one value; the skill itself stays in the table.
  EXPECT_FLOAT_EQ(table.at("TimeSuspend").ElapsedTime, 0.0f);
  EXPECT_EQ(table.at("TimeSuspend").Conditions.at("YoungWoman"), 0);
  EXPECT_TRUE(log.Contains("InitializeSkillSetting() not a number in row 3 cell 3: \"five\", using 0"));
  EXPECT_TRUE(log.Contains("InitializeSkillSetting() not a number in row 3 cell 10: \"x\", using 0"));
  EXPECT_TRUE(log.Contains("InitializeSkillSetting() skip short row 4: 3 cells, needs 12"));
  EXPECT_TRUE(log.Contains("InitializeSkillSetting() skip repeated skill key RapKing"));
}

// Follower counts by kind, as the player record answers them.
struct FollowerCounts {
  std::map<std::string, int, std::less<>> m_Counts;
  // The condition checks accept any player type with this method. The expectation inside makes
  // sure that they count followers from level 1 up.
  int32_t SummarizeFollowerNumber(std::string_view kind, int minLevel) const {
    EXPECT_EQ(minLevel, 1);
    const auto found = m_Counts.find(kind);
    return found == m_Counts.end() ? 0 : found->second;
  }
};

TEST(SkillConditionTest, EitherAndEachRules) {
  ZanthoSkillSetting each;
  each.Conditions = {{"OldMan", 2},   {"AdultWoman", 1}, {"OldWoman", 0},
                     {"AdultMan", 0}, {"YoungMan", 0},   {"YoungWoman", 0}};
  ZanthoSkillSetting either = each;
  // Same conditions as the first skill, but a value above 0 here switches to the other rule, in
  // which the conditions no longer matter.
  either.EitherCondition = 3;
  struct Case {
    const char* name;
    FollowerCounts player;
    bool eachAllowed;
    bool eitherAllowed;
  };
  // The each rule wants at least 2 OldMan and 1 AdultWoman. The either rule wants 3 of any one
  // kind: 5 AdultWoman pass although OldMan is one short, and 3 YoungMan pass although no
  // condition names them. Followers are not added up across kinds, so two each of four kinds, 8 in
  // all, still fail it.
  const Case cases[] = {
      {"nobody", {}, false, false},
      {"each met exactly", {{{"OldMan", 2}, {"AdultWoman", 1}}}, true, false},
      {"one kind short", {{{"OldMan", 1}, {"AdultWoman", 5}}}, false, true},
      {"three of one unrelated kind", {{{"YoungMan", 3}}}, false, true},
      {"two of each kind",
       {{{"OldMan", 2}, {"OldWoman", 2}, {"AdultMan", 2}, {"AdultWoman", 2}}},
       true,
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(each.CheckIsAbleToLearnSkill(c.player, kKinds), c.eachAllowed) << c.name;
    EXPECT_EQ(each.CheckIsAbleToActiveSkill(c.player, kKinds), c.eachAllowed) << c.name;
    EXPECT_EQ(either.CheckIsAbleToLearnSkill(c.player, kKinds), c.eitherAllowed) << c.name;
    EXPECT_EQ(either.CheckIsAbleToActiveSkill(c.player, kKinds), c.eitherAllowed) << c.name;
  }
}

TEST(SkillConditionTest, EachWalksOnlyAsFarAsBothListsGo) {
  ZanthoSkillSetting skill;
  // The walk ends at the shorter of 2 conditions and 6 kinds, so it asks about OldMan and
  // OldWoman. OldWoman has no condition and passes, and the 9 wanted for YoungWoman is never
  // reached.
  skill.Conditions = {{"OldMan", 1}, {"YoungWoman", 9}};  // two entries: only the first two kinds count
  const FollowerCounts player{{{"OldMan", 1}}};
  EXPECT_TRUE(skill.CheckIsAbleToSkill_Each(player, kKinds));
  EXPECT_FALSE(skill.CheckIsAbleToSkill_Each(FollowerCounts{}, kKinds));
  // With no kinds to walk through nothing can fail, so the answer is yes even for a player without
  // followers.
  EXPECT_TRUE(skill.CheckIsAbleToSkill_Each(FollowerCounts{}, {}));
  EXPECT_FALSE(skill.CheckIsAbleToSkill_Either(player, kKinds, 2));
  EXPECT_TRUE(skill.CheckIsAbleToSkill_Either(player, kKinds, 1));
}

TEST_F(SettingTableTest, StudyTableReadsFiveEffects) {
  platform::LogCapture log;
  // Three blank records go in and two come out, so this reader replaces the list, whereas the
  // strategy reader appends.
  std::vector<ZanthoStudySetting> list(3);
  ASSERT_TRUE(ZanthoStudySetting::InitializeStudySetting(list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].StudyKey, "Newspaper");
  EXPECT_EQ(list[0].DisplayName, "Study.Name.Newspaper");
  EXPECT_EQ(list[0].Price, 30);
  EXPECT_EQ(list[0].Data, (std::array<int32_t, 5>{1, 0, 0, 1, 0}));
  // Effects are stored in the order of the player attributes, so the attribute's index picks its
  // effect.
  EXPECT_EQ(list[1].Data[AttributeIndex(ZanthoPlayerDataAttribute::Charm)], 2);
  EXPECT_TRUE(log.Contains("InitializeStudySetting() skip short row 3: 7 cells, needs 9"));
}

TEST_F(SettingTableTest, ConsultTableReadsQuestions) {
  platform::LogCapture log;
  // The size can't show a replacement here, as two records go in and two come out; the ID checks
  // on the first record do.
  std::vector<ConsultSetting> list(2);
  ASSERT_TRUE(ConsultSetting::LoadConsultSetting(list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ID, 1);
  EXPECT_EQ(list[0].Customer, "OldMan");
  EXPECT_EQ(list[0].Question, "Consult.Question.1");
  EXPECT_EQ(list[0].Answer, "Consult.Answer.1");
  EXPECT_EQ(list[0].ReligionValue, 2);
  // The unreadable "lots" became 0 and the question was kept.
  EXPECT_EQ(list[1].ReligionValue, 0);
  EXPECT_TRUE(log.Contains("LoadConsultSetting() not a number in row 2 cell 4: \"lots\", using 0"));
  EXPECT_TRUE(log.Contains("LoadConsultSetting() skip short row 3: 3 cells, needs 5"));
}

TEST_F(SettingTableTest, RegistryFormsFillTheRegistryTables) {
  // Without an argument the readers fill the shared tables in ZanthoStaticData instead of a list
  // of the caller's.
  ASSERT_TRUE(ZanthoSkillSetting::InitializeSkillSetting());
  ASSERT_TRUE(ZanthoStudySetting::InitializeStudySetting());
  ASSERT_TRUE(ConsultSetting::LoadConsultSetting());
  EXPECT_EQ(ZanthoStaticData::m_SkillSetting.size(), 3u);
  EXPECT_EQ(ZanthoStaticData::m_StudySetting.size(), 2u);
  EXPECT_EQ(ZanthoStaticData::m_ConsultSetting.size(), 2u);

  // A table that has gone away leaves nothing behind.
  std::filesystem::remove(m_Resources.Dir() / "SkillSetting.tsv");
  EXPECT_FALSE(ZanthoSkillSetting::InitializeSkillSetting());
  // A failed load empties the shared table, so the 3 skills from the earlier load must not linger.
  EXPECT_TRUE(ZanthoStaticData::m_SkillSetting.empty());
}

}  // namespace
}  // namespace zantho

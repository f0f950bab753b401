// Broken or odd tables: every reader logs what it skipped and the game goes on with
// the rows it could read.

#include "data/ConsultSetting.h"
#include "data/CustomerKind.h"
#include "data/SoapBoxCustomerData.h"
#include "data/TalkStrategy.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStudySetting.h"
#include "platform/services/Log.h"
#include "tests/data/Fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace zantho {
namespace {

// Each reader reads its table from resources and answers how many records it kept.
size_t ReadSkills() {
  // The success flag is dropped: a case judges a load by what is left in the table, so a failed
  // load shows up as 0 records plus its log lines.
  ZanthoSkillTable table;
  ZanthoSkillSetting::InitializeSkillSetting(table);
  return table.size();
}
size_t ReadStudies() {
  std::vector<ZanthoStudySetting> list;
  ZanthoStudySetting::InitializeStudySetting(list);
  return list.size();
}
size_t ReadConsults() {
  std::vector<ConsultSetting> list;
  ConsultSetting::LoadConsultSetting(list);
  return list.size();
}
size_t ReadTemplates() {
  std::vector<SoapBoxCustomerData> list;
  SoapBoxCustomerData::LoadCustomerTemplate(list);
  return list.size();
}
// This reads in two steps, first the loader and then AppendFromRows. A missing table leaves the
// rows empty and the second step adds nothing, so the StrategyMissing case expects the loader's
// line and no "load fail" line.
size_t ReadStrategies() {
  SheetRows rows;
  SheetRow header;
  // With false the loader hands back the first line as data. StrategyList has no header line, and
  // the StrategyNotANumber case relies on this when its single line is reported as row 1.
  SpreadSheetResourceLoader::ResourceLoadSpreadSheet("StrategyList", rows, false, header);
  std::vector<TalkStrategy> list;
  SoapBoxStrategyEnumConverter converter;
  TalkStrategy::AppendFromRows(list, rows, CustomerKind::CONST_Count, converter);
  return list.size();
}
// The resource path is fixed, so response cases must write CustomerResponses/OldMan.tsv.
size_t ReadResponses() {
  SheetRows rows;
  SheetRow header;
  SpreadSheetResourceLoader::ResourceLoadSpreadSheet("CustomerResponses/OldMan", rows, false, header);
  SoapBoxCustomerData kind;
  // ReadResponseRows() names the kind in its message about repeated ids, so the record needs its
  // PrefabName before the read.
  kind.PrefabName = "OldMan";
  kind.ReadResponseRows(rows);
  // This counts map entries, not rows, so a repeated strategy id would count once.
  return kind.m_ResponseMaps->size();
}

// Log messages count cells from 0: ElapsedTime is cell 3, the six kinds are cells 5 to 10 and
// EitherCondition is cell 11, which is why a full row needs 12 cells.
constexpr std::string_view kSkillHeader =
    "SkillKey\tDisplayName\tDescription\tElapsedTime\tCooldownTime\tOldMan\tOldWoman\tAdultMan\tAdultWoman\t"
    "YoungMan\tYoungWoman\tEitherCondition\n";
// Nine columns, counted from 0: Cash is cell 3, the sex flags are cells 4 and 5, and the age flags
// are cells 6 to 8.
constexpr std::string_view kTemplateHeader =
    "Key\tName\tDescription\tCash\tMale\tFemale\tOld\tAdult\tYoung\n";

// One case of the table below. The entries are filled by position, so a field that is added or
// moved changes the meaning of each initializer in kCases.
struct BadInputCase {
  const char* name;
  // The name carries the .tsv ending that the readers leave out of their paths. It plays no part
  // when text is empty of a value, hence "unused.tsv".
  const char* file;                 // resource file written for the case
  std::optional<std::string> text;  // nothing: the resource is missing
  std::function<size_t()> read;
  // A short row is dropped from this count, but a row with an unreadable number stays in it with 0
  // in that cell.
  size_t expectedRecords;
  std::vector<std::string> expectedLines;  // each must be logged; none: no warning or error at all
};

class BadInputTest : public ::testing::TestWithParam<BadInputCase> {};

// Each case gets a fresh resources folder, so a file written for one case can't hide a missing
// table in another.
TEST_P(BadInputTest, LogsAndKeepsGoodRows) {
  const BadInputCase& c = GetParam();
  FixtureResources resources;
  resources.Use();
  if (c.text) resources.Write(c.file, *c.text);
  // The capture starts after the folder is set up and just before the read, so the counts below
  // cover the reader's own lines.
  platform::LogCapture log;
  EXPECT_EQ(c.read(), c.expectedRecords);
  // This loop asks for the presence of the listed lines; further lines don't fail a case that
  // lists some.
  for (const std::string& line : c.expectedLines)
    EXPECT_TRUE(log.Contains(line)) << "missing log line: " << line;
  // A case without expected lines must stay silent, but only for warnings and errors; lines of
  // other levels are let through.
  if (c.expectedLines.empty()) {
    EXPECT_EQ(log.Count(platform::LogLevel::Warning) + log.Count(platform::LogLevel::Error), 0);
  }
}

std::string Skill(std::string_view rows) { return std::string(kSkillHeader) + std::string(rows); }
std::string Template(std::string_view rows) { return std::string(kTemplateHeader) + std::string(rows); }

// Row numbers in the messages start at 1, after the header where there is one, and blank lines
// don't count: in ConsultCrlfAndShortRow the short line follows a blank one and is still row 2. A
// lone carriage return ends no line. In SkillLoneCarriageReturnJoinsRows two rows of 12 cells
// become one of 23, whose cell 11 is "0\rAlpha"; it reads as 0 and one record remains. A strategy
// row of 8 cells is one short of the minimum and is dropped without a message.
const BadInputCase kCases[] = {
    {"SkillShortRow",
     "SkillSetting.tsv",
     Skill("RapKing\tn\td\t1\t2\nAlpha\tn\td\t1\t2\t0\t0\t0\t0\t0\t0\t3\n"),
     ReadSkills,
     1,
     {"InitializeSkillSetting() skip short row 1: 5 cells, needs 12"}},
    {"SkillNotANumber",
     "SkillSetting.tsv",
     Skill("RapKing\tn\td\tten\t2\t0\t0\t0\t0\t2\t0\t0\n"),
     ReadSkills,
     1,
     {"InitializeSkillSetting() not a number in row 1 cell 3: \"ten\", using 0"}},
    {"SkillCrlfAndBlankLines",
     "SkillSetting.tsv",
     "\r\n" + Skill("\r\nRapKing\tn\td\t1\t2\t0\t0\t0\t0\t2\t0\t0\r\n\r\n\r\nAlpha\tn\td\t1\t2\t0\t0\t0\t0\t0"
                    "\t0\t3\r\n"),
     ReadSkills,
     2,
     {}},
    {"SkillLoneCarriageReturnJoinsRows",
     "SkillSetting.tsv",
     Skill("RapKing\tn\td\t1\t2\t0\t0\t0\t0\t2\t0\t0\rAlpha\tn\td\t1\t2\t0\t0\t0\t0\t0\t0\t3\n"),
     ReadSkills,
     1,
     {"InitializeSkillSetting() not a number in row 1 cell 11: \"0\rAlpha\", using 0"}},
    {"SkillHeaderOnly", "SkillSetting.tsv", Skill(""), ReadSkills, 0, {"InitializeSkillSetting() load fail"}},
    {"SkillHeaderWithoutKinds",
     "SkillSetting.tsv",
     "SkillKey\tName\tDescription\nRapKing\tn\td\n",
     ReadSkills,
     0,
     {"InitializeSkillSetting() header row has 3 cells, needs the kind keys in cells 5 to 10"}},
    {"SkillMissing",
     "unused.tsv",
     std::nullopt,
     ReadSkills,
     0,
     {"ResourceLoadSpreadSheet() null == ta _AssetPath=SkillSetting", "InitializeSkillSetting() load fail"}},
    {"StudyShortRowAndBadPrice",
     "StudySetting.tsv",
     "Key\tName\tDescription\tPrice\tR\tT\tC\tRe\tCo\nBook\tn\td\t1,5\t1\t0\t0\t0\t0\nPen\tn\td\t3\t1\n",
     ReadStudies,
     1,
     {"InitializeStudySetting() not a number in row 1 cell 3: \"1,5\", using 0",
      "InitializeStudySetting() skip short row 2: 5 cells, needs 9"}},
    {"StudyMissing",
     "unused.tsv",
     std::nullopt,
     ReadStudies,
     0,
     {"ResourceLoadSpreadSheet() null == ta _AssetPath=StudySetting", "InitializeStudySetting() load fail"}},
    {"ConsultCrlfAndShortRow",
     "ConsultSetting.tsv",
     "1\tOldMan\tq\ta\t2\r\n\r\n2\tOldMan\tq\r\n",
     ReadConsults,
     1,
     {"LoadConsultSetting() skip short row 2: 3 cells, needs 5"}},
    {"ConsultOnlyBlankLines",
     "ConsultSetting.tsv",
     "\r\n\n\r\n",
     ReadConsults,
     0,
     {"LoadConsultSetting() load fail"}},
    {"ConsultMissing",
     "unused.tsv",
     std::nullopt,
     ReadConsults,
     0,
     {"ResourceLoadSpreadSheet() null == ta _AssetPath=ConsultSetting", "LoadConsultSetting() load fail"}},
    {"TemplateShortRowAndBadFlag",
     "CharacterTemplates.tsv",
     Template("OldMan\tn\td\t10\tyes\t0\t1\t0\t0\nYoungMan\tn\td\t10\n"),
     ReadTemplates,
     1,
     {"LoadCustomerTemplate() not a number in row 1 cell 4: \"yes\", using 0",
      "LoadCustomerTemplate() skip short row 2: 4 cells, needs 9"}},
    {"TemplateHeaderOnly",
     "CharacterTemplates.tsv",
     Template(""),
     ReadTemplates,
     0,
     {"LoadCustomerTemplate() load fail"}},
    {"TemplateMissing",
     "unused.tsv",
     std::nullopt,
     ReadTemplates,
     0,
     {"ResourceLoadSpreadSheet() null == ta _AssetPath=CharacterTemplates",
      "LoadCustomerTemplate() load fail"}},
    {"StrategyShortRowsAreSkippedQuietly",
     "StrategyList.tsv",
     "1\tk\tRap\t1\t1\t1\t1\t1\n2\tk\n",
     ReadStrategies,
     0,
     {}},
    {"StrategyNotANumber",
     "StrategyList.tsv",
     "1\tk\tRap\t1\t1\t-\t1\t1\t1\t1\n",
     ReadStrategies,
     1,
     {"CopyStrategyListFromMatrix() not a number in row 1 cell 5: \"-\", using 0"}},
    {"StrategyMissing",
     "unused.tsv",
     std::nullopt,
     ReadStrategies,
     0,
     {"ResourceLoadSpreadSheet() null == ta _AssetPath=StrategyList"}},
    {"ResponseShortRow",
     "CustomerResponses/OldMan.tsv",
     "1\tResponse.1\n2\n\n3\tResponse.3\r\n",
     ReadResponses,
     2,
     {"ReadResponseRows() skip short row 2: 1 cells, needs 2"}},
    {"ResponseMissing",
     "unused.tsv",
     std::nullopt,
     ReadResponses,
     0,
     {"ResourceLoadSpreadSheet() null == ta _AssetPath=CustomerResponses/OldMan"}},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Tables, BadInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantho

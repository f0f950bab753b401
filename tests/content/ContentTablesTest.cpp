// The shipped tables keep their layouts and the rules that tie them together.
#include "ContentTree.h"
#include "TableChecks.h"

#include <gtest/gtest.h>

namespace zantho::content {
namespace {

struct Check {
  const char* name;
  std::vector<std::string> (*run)();
};

class ContentTables : public testing::TestWithParam<Check> {};

TEST_P(ContentTables, HasNoProblems) {
  const std::vector<std::string> problems = GetParam().run();
  EXPECT_TRUE(problems.empty()) << JoinLines(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ContentTables,
    testing::Values(Check{"Exist", CheckTablesExist}, Check{"CellCounts", CheckCellCounts},
                    Check{"StrategyList", CheckStrategyList}, Check{"Responses", CheckResponses},
                    Check{"ConsultSetting", CheckConsultSetting},
                    Check{"SkillAndStudy", CheckSkillAndStudyTables}, Check{"Templates", CheckTemplates},
                    Check{"Stories", CheckStories}),
    [](const testing::TestParamInfo<Check>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantho::content

// The shipped tables keep their layouts and the rules that tie them together.
#include "ContentTree.h"
#include "TableChecks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>

namespace zantho::content {
namespace {

// Pairs a check with the name shown for it in test listings.
struct Check {
  const char* name;
  // Returns one line per problem; an empty list means the check passed.
  std::vector<std::string> (*run)();
};

// Names the check in test listings instead of dumping its bytes.
void PrintTo(const Check& check, std::ostream* out) { *out << check.name; }

// Runs one test body over every Check, so each rule passes or fails under its own name.
class ContentTables : public testing::TestWithParam<Check> {};

TEST_P(ContentTables, HasNoProblems) {
  const std::vector<std::string> problems = GetParam().run();
  EXPECT_TRUE(problems.empty()) << JoinLines(problems);
}

// The last argument builds the test name from Check::name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ContentTables,
    testing::Values(Check{"Exist", CheckTablesExist}, Check{"CellCounts", CheckCellCounts},
                    Check{"StrategyList", CheckStrategyList}, Check{"Responses", CheckResponses},
                    Check{"ConsultSetting", CheckConsultSetting},
                    Check{"SkillAndStudy", CheckSkillAndStudyTables}, Check{"Templates", CheckTemplates},
                    Check{"Stories", CheckStories}, Check{"StoryPortraits", CheckStoryPortraits}),
    [](const testing::TestParamInfo<Check>& info) { return std::string(info.param.name); });

TEST(StoryScene, PortraitSlotsFoundAtAnyDepth) {
  // The first Region lies outside StoryPanel and must be ignored. The second is nested deeper, and
  // its children are the slots.
  const auto scene = nlohmann::ordered_json::parse(R"({"objects": [{"name": "UIRoot", "children": [
      {"name": "Region", "children": [{"name": "NotHere"}]},
      {"name": "StoryPanel", "children": [{"name": "Region", "children": [{"name": "Master"}, {"name": "Preacher"}]}]}
  ]}]})");
  EXPECT_EQ(StoryPortraitSlots(scene), (std::set<std::string>{"Master", "Preacher"}));
  // A StoryPanel without a Region gives no set at all, which differs from a Region with no slots.
  EXPECT_EQ(StoryPortraitSlots(nlohmann::ordered_json::parse(R"({"objects": [{"name": "StoryPanel"}]})")),
            std::nullopt);
}

}  // namespace
}  // namespace zantho::content

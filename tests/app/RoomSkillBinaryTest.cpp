// A skill learned in the room, played from outside on a seeded data folder: the bookshelf
// opens the skill panel, a row is chosen and learned, and the stored record has the skill
// and has lost the followers that paid for it.

#include "platform/services/Json.h"
#include "tests/app/ScriptFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace zantho::test {
namespace {

struct LearnCase {
  const char* name;
  const char* skill;
  std::map<std::string, std::pair<int, int>> followers;  // kind -> (level, count)
  std::map<std::string, int> left;                       // kind -> followers in the stored record
};
void PrintTo(const LearnCase& c, std::ostream* out) { *out << c.name; }

std::string SeededRecord(const LearnCase& c) {
  platform::Json followers = platform::Json::array();
  int id = 1;
  for (const auto& [kind, levelCount] : c.followers) {
    for (int i = 0; i < levelCount.second; ++i) {
      followers.push_back({{"Prefab", kind},
                           {"ReligionValue", 0},
                           {"ReligionLevel", levelCount.first},
                           {"ID", id},
                           {"FollowerName", "Follower " + std::to_string(id)},
                           {"Time", 638000000000000000LL}});
      ++id;
    }
  }
  return platform::Json{{"Money", 50}, {"m_FollowerArray", followers}}.dump();
}

class RoomSkillBinaryTest : public ScriptFixture, public ::testing::WithParamInterface<LearnCase> {};

TEST_P(RoomSkillBinaryTest, ALearnedSkillIsStoredAndPaidForWithFollowers) {
  const LearnCase& c = GetParam();
  Seed({{"IsPassedFirstBattle", -1}, {"Language", std::string("English")}, {"PlayerData", SeededRecord(c)}});
  const GameRun run = Play(
      "wait-scene Room\n"
      "press UIRoot/Room/RoomRegion/Background/BookShelf\n"
      "wait 1\n"
      "press UIRoot/SkillPanel/SkillListRegion/SkillListScrollList/SkillListGrid/" +
          std::string(c.skill) +
          "\n"
          "print UIRoot/SkillPanel/RequirementRegion/DisplayItemParent/Description\n"
          "press UIRoot/SkillPanel/RequirementRegion/DisplayItemParent/LearnEquiplButton\n"
          "wait 0.5\n"
          "press UIRoot/SkillPanel/RequirementRegion/DisplayItemParent/SkillEquiplButton\n"
          "quit\n",
      "--scene Room");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("text=\"Learn "), std::string::npos) << run.output;

  const auto stored = platform::ParseJson(Stored("PlayerData"));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["HaveLearnedSkills"], platform::Json::array({c.skill}));
  EXPECT_EQ((*stored)["EquippedSkillKey"], c.skill);
  std::map<std::string, int> left;
  for (const platform::Json& follower : (*stored)["m_FollowerArray"])
    ++left[follower["Prefab"].get<std::string>()];
  for (const auto& [kind, count] : c.left) EXPECT_EQ(left[kind], count) << kind;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RoomSkillBinaryTest,
    ::testing::Values(
        // "either" 4: the first of the two largest kinds gives four of its level-2 followers.
        LearnCase{"Either",
                  "CharmKing",
                  {{"OldWoman", {2, 4}}, {"AdultMan", {2, 4}}},
                  {{"OldWoman", 0}, {"AdultMan", 4}}},
        // "each": 2 YoungMan, taken from level 1 up.
        LearnCase{
            "Each", "RapKing", {{"YoungMan", {1, 3}}, {"OldMan", {1, 1}}}, {{"YoungMan", 1}, {"OldMan", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantho::test

// The room's skill checks through the controller, on tables of the tests' own: which skills
// are shown, learnable, equipable and usable, and how learning is paid.

#include "room/RoomSkillRules.h"
#include "tests/room/SkillPanelFixture.h"

namespace zantho::test {
namespace {

// Checks which skills a record of followers opens up and how learning one is paid for. The
// parameterized suites seed one skill and groups of followers, open the room and ask it the shown,
// learn and use checks, so all seeding comes before OpenRoom. The payment tests skip the room and
// hand the skill, the record and the list of kinds straight to RoomSkillRules::PayForSkill. They
// judge it by its return value, the warnings it logs and the followers left.
struct FollowerGroup {
  const char* kind;
  int level;
  int count;
};

struct CheckCase {
  const char* name;
  std::vector<FollowerGroup> followers;
  bool shown;
  bool learnable;
  bool usable;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class EitherSkillChecksTest : public SkillPanelFixture, public ::testing::WithParamInterface<CheckCase> {};

// "either" 10: ten followers of any one kind.
TEST_P(EitherSkillChecksTest, CountsAndTheLevelSevenBonus) {
  SeedSkills({Skill("Gigolo", 10)});
  for (const FollowerGroup& f : GetParam().followers) AddFollowers(f.kind, f.level, f.count);
  OpenRoom();
  EXPECT_EQ(Room()->CheckIfAbleToShownSkill("Gigolo"), GetParam().shown);
  EXPECT_EQ(Room()->CheckIfAbleToLearnSkill("Gigolo"), GetParam().learnable);
  EXPECT_EQ(Room()->CheckIfAbleToUseSkill("Gigolo"), GetParam().usable);
}

// A follower of level 7 counts as ten for use but as one for learning, so a single OldMan is
// usable (10 of 10) and not learnable (1 of 10). Kinds are not added together: nine and nine are
// 18 followers, yet neither kind reaches 10.
INSTANTIATE_TEST_SUITE_P(
    Followers, EitherSkillChecksTest,
    ::testing::Values(CheckCase{"None", {}, false, false, false},
                      CheckCase{"OneAtLevelSevenCountsTen", {{"OldMan", 7, 1}}, true, false, true},
                      CheckCase{"OneAtLevelSixCountsOne", {{"OldMan", 6, 1}}, true, false, false},
                      CheckCase{"TenOfOneKind", {{"YoungWoman", 1, 10}}, true, true, true},
                      CheckCase{
                          "NineAndNineAreNotTen", {{"OldMan", 1, 9}, {"AdultMan", 1, 9}}, true, false, false},
                      CheckCase{"LevelSevenElsewhereLiftsAnotherKind",
                                {{"OldMan", 7, 1}, {"AdultMan", 1, 1}},
                                true,
                                false,
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

class EachSkillChecksTest : public SkillPanelFixture, public ::testing::WithParamInterface<CheckCase> {};

// "each": 2 OldMan and 1 YoungWoman.
TEST_P(EachSkillChecksTest, EveryAskedKindCounts) {
  SeedSkills({Skill("OldFirst", 0, {{"OldMan", 2}, {"YoungWoman", 1}})});
  for (const FollowerGroup& f : GetParam().followers) AddFollowers(f.kind, f.level, f.count);
  OpenRoom();
  EXPECT_EQ(Room()->CheckIfAbleToShownSkill("OldFirst"), GetParam().shown);
  EXPECT_EQ(Room()->CheckIfAbleToLearnSkill("OldFirst"), GetParam().learnable);
  EXPECT_EQ(Room()->CheckIfAbleToUseSkill("OldFirst"), GetParam().usable);
}

// The skill is shown once each asked kind has a follower, so 1 OldMan and 1 YoungWoman show it
// although 2 OldMan are asked. Five AdultMan cannot stand in for a missing OldMan. At level 7 the
// one OldMan counts as ten against 2 for use, while learning sees 1 of 2.
INSTANTIATE_TEST_SUITE_P(
    Followers, EachSkillChecksTest,
    ::testing::Values(
        CheckCase{"NoYoungWoman", {{"OldMan", 1, 2}}, false, false, false},
        CheckCase{"OneOfEach", {{"OldMan", 1, 1}, {"YoungWoman", 1, 1}}, true, false, false},
        CheckCase{"Enough", {{"OldMan", 3, 2}, {"YoungWoman", 1, 1}}, true, true, true},
        CheckCase{"OtherKindsDoNotHelp", {{"AdultMan", 1, 5}, {"YoungWoman", 1, 1}}, false, false, false},
        CheckCase{"LevelSevenMakesOneWorthTen", {{"OldMan", 7, 1}, {"YoungWoman", 1, 1}}, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

using RoomSkillRulesTest = SkillPanelFixture;

TEST_F(RoomSkillRulesTest, AKeyOutsideTheTablePassesNoCheck) {
  SeedSkills({Skill("RapKing", 0, {{"YoungMan", 1}})});
  AddFollowers("YoungMan", 7, 5);
  // TimeSuspend is learned but has no entry in the table, which shows that being learned is not
  // enough to pass the equip check.
  Player().HaveLearnedSkills = {"RapKing", "TimeSuspend"};
  OpenRoom();
  EXPECT_TRUE(Room()->CheckIfAbleToEquipSkill("RapKing"));
  for (const char* key : {"TimeSuspend", "NoSuchSkill"}) {
    EXPECT_FALSE(Room()->CheckIfAbleToShownSkill(key)) << key;
    EXPECT_FALSE(Room()->CheckIfAbleToLearnSkill(key)) << key;
    EXPECT_FALSE(Room()->CheckIfAbleToEquipSkill(key)) << key;
    EXPECT_FALSE(Room()->CheckIfAbleToUseSkill(key)) << key;
  }
  EXPECT_EQ(Room()->CollectShownSkillKeys(), (std::vector<std::string>{"RapKing"}));
  // This list also holds TimeSuspend, so being in it does not mean that a key passes
  // CheckIfAbleToEquipSkill.
  EXPECT_EQ(Room()->CollectEquipableSkillKeys(), (std::vector<std::string>{"RapKing", "TimeSuspend"}));
}

TEST_F(RoomSkillRulesTest, AnEachPriceShortOfAKindIsRefusedWithoutTakingAnyone) {
  const ZanthoSkillSetting skill = Skill("OldFirst", 0, {{"OldMan", 2}, {"YoungWoman", 1}});
  // The two OldMan would cover their part of the price. They may be taken only once every kind is
  // known to suffice, or a refusal would cost followers.
  AddFollowers("OldMan", 1, 2);
  platform::LogCapture log;
  EXPECT_FALSE(RoomSkillRules::PayForSkill(skill, Player(), RoomManager::CustomerNameList()));
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("not enough followers"));
  EXPECT_EQ(Followers("OldMan"), 2);
}

TEST_F(RoomSkillRulesTest, AnEitherPriceNoKindReachesIsRefusedSilently) {
  const ZanthoSkillSetting skill = Skill("CharmKing", 4);
  AddFollowers("OldMan", 2, 3);
  AddFollowers("AdultMan", 2, 3);
  platform::LogCapture log;
  EXPECT_FALSE(RoomSkillRules::PayForSkill(skill, Player(), RoomManager::CustomerNameList()));
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
  EXPECT_EQ(Followers("OldMan") + Followers("AdultMan"), 6);
}

TEST_F(RoomSkillRulesTest, AnEitherPricePaysLowestLevelsFirstAndOnlyFromLevelTwo) {
  const ZanthoSkillSetting skill = Skill("CharmKing", 3);
  AddFollowers("AdultWoman", 1, 2);
  AddFollowers("AdultWoman", 5, 1);
  AddFollowers("AdultWoman", 2, 1);
  // The price of 3 is met by counting all four followers, while payment takes only those of level
  // 2 or more, so the call succeeds after removing two.
  EXPECT_TRUE(RoomSkillRules::PayForSkill(skill, Player(), RoomManager::CustomerNameList()));
  // Only two of the four could pay (levels 2 and 5); the level-1 followers stay.
  EXPECT_EQ(Followers("AdultWoman"), 2);
  EXPECT_EQ(Followers("AdultWoman", 2), 0);
}

}  // namespace
}  // namespace zantho::test

// The skill panel in the real room: opening it from the bookshelf, the rows the followers
// allow, the requirement of the selected skill, learning, equipping and unequipping.

#include "platform/core/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "progress/PlayerDataAchievement.h"
#include "tests/room/SkillPanelFixture.h"
#include "ui/ReplacePlaceholder.h"
#include "ui/UiButtonInvokeChain.h"

#include <algorithm>

namespace zantho::test {
namespace {

using platform::Localization;
using SkillPanelTest = SkillPanelFixture;

// Drives the skill panel mostly by pressing objects of the real scene, and checks that the
// widgets, the player record in memory and the record written to the store agree. Followers and
// learned skills go into the record before the panel opens, since opening it brings the rows up to
// date. Selecting a row sets the key that learning, equipping and unequipping then act on. Where a
// button is hidden, the tests call the room's Try methods directly to show that they refuse by
// themselves and log why.
TEST_F(SkillPanelTest, TheBookshelfOpensThePanelAndItsBackButtonClosesIt) {
  SeedRealSkills();
  AddFollowers("YoungMan", 1, 2);
  OpenSkillPanel();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_SkillPanelPath), 1.0f);
  EXPECT_FALSE(Room()->IsInClearRoom());
  ASSERT_EQ(UiButtonInvokeChain::Count(), 1u);
  EXPECT_EQ(UiButtonInvokeChain::Top(), m_Harness.Get<platform::Button>("UIRoot/SkillPanel/Back"))
      << "the back key clicks the panel's back button";
  EXPECT_EQ(LabelText("UIRoot/SkillPanel/PlayerData/ConditionNumber4"), "2") << "YoungMan is kind 4";
  EXPECT_EQ(LabelText("UIRoot/SkillPanel/PlayerData/ConditionNumber0"), "0");
  EXPECT_FALSE(Active(CONST_RequirementPath)) << "nothing is selected yet";

  ASSERT_TRUE(m_Harness.Press("UIRoot/SkillPanel/Back"));
  m_Harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_SkillPanelPath), 0.0f);
  EXPECT_TRUE(Room()->IsInClearRoom());
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
}

TEST_F(SkillPanelTest, TheListShowsLearnedSkillsAndThoseTheFollowersAllowInTableOrder) {
  SeedRealSkills();
  // One YoungMan shows every "either" skill (CharmKing, Gigolo) and every "each" skill that
  // asks YoungMan alone (RapKing, Gangster). Alpha (AdultMan, AdultWoman) is learned.
  AddFollowers("YoungMan", 1, 1);
  Player().HaveLearnedSkills = {"Alpha"};
  OpenSkillPanel();
  // RapKing to Gigolo come from the one follower. Alpha has neither of its kinds present and is
  // listed because it is learned.
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"RapKing", "CharmKing", "Gangster", "Gigolo", "Alpha"}));
  EXPECT_EQ(ShownRows(), Room()->CollectShownSkillKeys());
  EXPECT_FALSE(Active("UIRoot/SkillPanel/SkillListRegion/SkillListEmptyString"));
  EXPECT_EQ(LabelText(std::string(CONST_GridPath) + "/RapKing/Title"),
            Localization::Get("Skill.Name.RapKing"));
  EXPECT_EQ(m_Harness.Get<platform::Sprite>(std::string(CONST_GridPath) + "/RapKing/Icon")->SpriteName(),
            "Skills/RapKing");
  const auto alpha = [this](const char* key) {
    return m_Harness.Get<platform::Label>(std::string(CONST_GridPath) + "/" + key + "/Title")->Alpha();
  };
  EXPECT_FLOAT_EQ(alpha("Alpha"), RoomSkillListUIHelper::CONST_TextEnableAlpha);
  EXPECT_FLOAT_EQ(alpha("RapKing"), RoomSkillListUIHelper::CONST_TextDisableAlpha);
}

TEST_F(SkillPanelTest, WithoutFollowersTheListIsEmptyAndSaysSo) {
  SeedRealSkills();
  OpenSkillPanel();
  // The table is loaded, so the empty grid comes from a record with no follower and no learned
  // skill.
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_TRUE(Active("UIRoot/SkillPanel/SkillListRegion/SkillListEmptyString"));
}

TEST_F(SkillPanelTest, RowsFollowTheFollowersBetweenTwoOpenings) {
  // OpinionLeader comes first in the table, but its row is needed only at the second opening. That
  // lets the last check tell table order from the order in which the rows came up.
  SeedSkills({Skill("OpinionLeader", 0, {{"OldMan", 1}}), Skill("RapKing", 0, {{"YoungMan", 1}})});
  AddFollowers("YoungMan", 1, 1);
  OpenSkillPanel();
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"RapKing"}));
  Room()->TryHideSkillPanel();
  AddFollowers("OldMan", 1, 1);
  Player().RemoveAboveSpecifiedLevelFollower("YoungMan", 1, 1);
  Room()->TryShowSkillPanel();
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"OpinionLeader"}));
  EXPECT_FALSE(RowShown("RapKing"));
  Room()->TryHideSkillPanel();
  AddFollowers("YoungMan", 1, 1);
  Room()->TryShowSkillPanel();
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"OpinionLeader", "RapKing"}))
      << "table order, not the order made";
}

struct DragCase {
  int skills;
  bool draggable;
};

class SkillListDragTest : public SkillPanelFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SkillListDragTest, OnlyMoreThanFiveRowsMayBeDragged) {
  // DragCase::skills indexes into these six keys, so a case may ask for at most 6.
  const char* keys[] = {"RapKing", "Gangster", "OpinionLeader", "FurtuneExpert", "OldFirst", "Classmate"};
  ZanthoStaticData::m_SkillSetting.clear();
  for (int i = 0; i < GetParam().skills; ++i) {
    // Each skill asks for one OldMan, so the single follower added below shows them all.
    const ZanthoSkillSetting skill = Skill(keys[i], 0, {{"OldMan", 1}});
    ZanthoStaticData::m_SkillSetting.emplace(skill.SkillKey, skill);
  }
  AddFollowers("OldMan", 1, 1);
  OpenSkillPanel();
  ASSERT_EQ(ShownRows().size(), static_cast<size_t>(GetParam().skills));
  for (const std::string& key : ShownRows()) {
    const auto* drag = Row(key)->GetGameObject().GetComponent<platform::DragScrollView>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->Enabled(), GetParam().draggable) << key;
  }
}

// 5 and 6 stand on the two sides of the limit.
INSTANTIATE_TEST_SUITE_P(Rows, SkillListDragTest,
                         ::testing::Values(DragCase{5, false}, DragCase{6, true}, DragCase{1, false}));

TEST_F(SkillPanelTest, SelectingAnEachSkillShowsItsCountsInTheColourOfWhetherTheyAreMet) {
  SeedSkills({Skill("WomanHater", 0, {{"OldMan", 3}, {"AdultMan", 3}, {"YoungMan", 3}})});
  AddFollowers("OldMan", 1, 3);
  AddFollowers("AdultMan", 1, 1);
  AddFollowers("YoungMan", 1, 3);
  OpenSkillPanel();
  Select("WomanHater");
  EXPECT_EQ(Panel()->SelectSkillKey(), "WomanHater");
  EXPECT_EQ(Row("WomanHater")->GetGameObject().GetComponent<platform::Sprite>()->SpriteName(),
            RoomSkillListUIHelper::CONST_SelectSprite);
  EXPECT_TRUE(Active(std::string(CONST_RequirementPath) + "/Conditions"));
  EXPECT_FALSE(Active(std::string(CONST_RequirementPath) + "/ConditionsEitherPanel"));
  // One colour covers the whole skill: AdultMan has 1 of 3, so OldMan and YoungMan turn red too
  // although both have their 3, and so do the kinds that ask 0. Index 0 is OldMan, 2 is AdultMan
  // and 4 is YoungMan.
  const char* expected[] = {"[FF0000]3", "[FF0000]0", "[FF0000]3", "[FF0000]0", "[FF0000]3", "[FF0000]0"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(RequirementLabel("Conditions/ConditionNumber" + std::to_string(i)), expected[i]) << i;
  EXPECT_EQ(RequirementLabel("TitleText"), Localization::Get("Room.Requirement"));
  EXPECT_EQ(RequirementLabel("Description"), Localization::Get("Room.FollowerNotEnough"));
  EXPECT_FALSE(Active(CONST_LearnButtonPath));

  Room()->TryHideSkillPanel();
  // 1 at level 1 and 2 at level 2 make the 3 AdultMan asked, since this form counts followers of
  // different levels together.
  AddFollowers("AdultMan", 2, 2);
  Room()->TryShowSkillPanel();
  Select("WomanHater");
  EXPECT_EQ(RequirementLabel("Conditions/ConditionNumber0"), "[00FF00]3");
  EXPECT_EQ(RequirementLabel("Description"),
            ReplacePlaceholder(Localization::Get("Room.LearnSkill"), "(skill)",
                               Localization::Get("Skill.Name.WomanHater")));
  EXPECT_TRUE(Active(CONST_LearnButtonPath));
}

TEST_F(SkillPanelTest, SelectingAnotherRowUnselectsTheFirst) {
  SeedSkills({Skill("RapKing", 0, {{"YoungMan", 1}}), Skill("CharmKing", 4)});
  // One follower is enough to list CharmKing, which asks 4 of one kind, so its requirement shows
  // as unmet.
  AddFollowers("YoungMan", 1, 1);
  OpenSkillPanel();
  Select("RapKing");
  Select("CharmKing");
  EXPECT_EQ(Row("RapKing")->GetGameObject().GetComponent<platform::Sprite>()->SpriteName(),
            RoomSkillListUIHelper::CONST_UnSelectSprite);
  EXPECT_EQ(Row("CharmKing")->GetGameObject().GetComponent<platform::Sprite>()->SpriteName(),
            RoomSkillListUIHelper::CONST_SelectSprite);
  EXPECT_TRUE(Active(std::string(CONST_RequirementPath) + "/ConditionsEitherPanel"));
  EXPECT_FALSE(Active(std::string(CONST_RequirementPath) + "/Conditions"));
  EXPECT_EQ(RequirementLabel("ConditionsEitherPanel/ConditionNumberEither"), "[FF0000]4");
}

TEST_F(SkillPanelTest, PressingAKeyWithoutARowChangesNothing) {
  SeedRealSkills();
  AddFollowers("YoungMan", 1, 1);
  OpenSkillPanel();
  Room()->PressSkillList("OldIndustry");  // in the table, not shown
  Room()->PressSkillList("NoSuchSkill");
  // The selection only moves to a key that has a row, so neither press opens the requirement.
  EXPECT_TRUE(Panel()->SelectSkillKey().empty());
  EXPECT_FALSE(Active(CONST_RequirementPath));
}

// The "either" form takes its price from the kind with the most followers, and only
// followers of level 2 or more pay.
struct EitherCase {
  const char* name;
  std::map<std::string, std::pair<int, int>> followers;  // kind -> (level, count)
  // List every seeded kind here, the untouched ones too, because the size of the stored follower
  // array is compared with the sum of these numbers.
  std::map<std::string, int> after;                      // kind -> followers left
};
void PrintTo(const EitherCase& c, std::ostream* out) { *out << c.name; }

class SkillLearnEitherTest : public SkillPanelFixture, public ::testing::WithParamInterface<EitherCase> {};

// Follows one learning from end to end: select, press, then the price leaves the record, the key
// joins the learned list, the row is selected again and the result is saved. The learn button
// depends on the number of followers and not on their level, so it has to be active in each case,
// even where nobody can pay.
TEST_P(SkillLearnEitherTest, TheLargestKindFirstInKindOrderPays) {
  SeedSkills({Skill("OpinionLeader", 3)});
  for (const auto& [kind, levelCount] : GetParam().followers)
    AddFollowers(kind, levelCount.first, levelCount.second);
  OpenSkillPanel();
  Select("OpinionLeader");
  ASSERT_TRUE(Active(CONST_LearnButtonPath));
  ASSERT_TRUE(m_Harness.Press(CONST_LearnButtonPath));
  EXPECT_EQ(Player().HaveLearnedSkills, (std::vector<std::string>{"OpinionLeader"}));
  for (const auto& [kind, left] : GetParam().after) EXPECT_EQ(Followers(kind), left) << kind;
  EXPECT_EQ(Player().m_PlayerDataAchievement.GetSpecifiedValue(PlayerDataAchievement::SkillLearnTimes), 10);
  EXPECT_FALSE(Active(CONST_LearnButtonPath));
  EXPECT_TRUE(Active(CONST_EquipButtonPath)) << "selected again, now learned";
  EXPECT_EQ(RequirementLabel("TitleText"), Localization::Get("Room.SkillConsume"));
  EXPECT_FLOAT_EQ(
      m_Harness.Get<platform::Label>(std::string(CONST_GridPath) + "/OpinionLeader/Title")->Alpha(), 1.0f);
  // Read back from the store, this shows that learning has saved the record and not just changed
  // it in memory.
  const platform::Json stored = StoredRecord();
  ASSERT_TRUE(stored.contains("HaveLearnedSkills"));
  EXPECT_EQ(stored["HaveLearnedSkills"], platform::Json::array({"OpinionLeader"}));
  int storedFollowers = 0;
  for (const auto& [kind, left] : GetParam().after) storedFollowers += left;
  EXPECT_EQ(stored["m_FollowerArray"].size(), static_cast<size_t>(storedFollowers));
}

// At 3 against 3, OldWoman pays because it comes before AdultMan in the order of kinds. The map
// hands out its keys alphabetically, so AdultMan is added first and the order of adding cannot
// explain the result. Three followers of level 1 meet the price and the skill is learned, yet none
// is taken. With 5 YoungWoman against 3 OldMan, the larger group pays and 5 - 3 = 2 stay.
INSTANTIATE_TEST_SUITE_P(
    Followers, SkillLearnEitherTest,
    ::testing::Values(EitherCase{"OldWomanBeforeAdultMan",
                                 {{"AdultMan", {2, 3}}, {"OldWoman", {2, 3}}},
                                 {{"AdultMan", 3}, {"OldWoman", 0}}},
                      EitherCase{"LevelOneFollowersPayNothing", {{"AdultMan", {1, 3}}}, {{"AdultMan", 3}}},
                      EitherCase{"TheLargestKindPays",
                                 {{"OldMan", {2, 3}}, {"YoungWoman", {2, 5}}},
                                 {{"OldMan", 3}, {"YoungWoman", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillPanelTest, AnEachSkillTakesItsNumberOfEveryKind) {
  SeedSkills({Skill("OldLadyKiller", 0, {{"OldWoman", 2}, {"AdultWoman", 2}})});
  // Here level 1 pays as well, unlike in the either form: 3 - 2 leaves 1 OldWoman, 2 - 2 leaves no
  // AdultWoman, and YoungMan is not asked.
  AddFollowers("OldWoman", 1, 3);
  AddFollowers("AdultWoman", 4, 2);
  AddFollowers("YoungMan", 1, 2);
  OpenSkillPanel();
  Select("OldLadyKiller");
  ASSERT_TRUE(m_Harness.Press(CONST_LearnButtonPath));
  EXPECT_EQ(Followers("OldWoman"), 1);
  EXPECT_EQ(Followers("AdultWoman"), 0);
  EXPECT_EQ(Followers("YoungMan"), 2);
  EXPECT_EQ(LabelText("UIRoot/SkillPanel/PlayerData/ConditionNumber1"), "1")
      << "the strip shows what is left";
}

TEST_F(SkillPanelTest, AnEachSkillShortOfOneKindIsRefusedAndTakesNobody) {
  SeedSkills({Skill("OldFirst", 0, {{"OldMan", 2}, {"YoungWoman", 2}})});
  AddFollowers("OldMan", 1, 2);
  AddFollowers("YoungWoman", 1, 1);
  OpenSkillPanel();
  Select("OldFirst");
  EXPECT_FALSE(Active(CONST_LearnButtonPath));
  // Cleared so that the message found below can only come from this call.
  m_Harness.Log().Clear();
  // The button is hidden, so the method is called directly: it has to refuse on its own, and
  // before taking the 2 OldMan that are there.
  Room()->TryLearnSkill();
  EXPECT_TRUE(m_Harness.Log().Contains("not enough followers"));
  EXPECT_TRUE(Player().HaveLearnedSkills.empty());
  EXPECT_EQ(Followers("OldMan"), 2);
  EXPECT_EQ(Followers("YoungWoman"), 1);
  // Seeding changes the record in memory only, so the stored text would be there only after a
  // save.
  EXPECT_EQ(Store().GetString(ZanthoConstant::PrefsKey_PlayerData), "") << "a refusal saves nothing";
}

TEST_F(SkillPanelTest, LearningRefusesWithoutASelectionAndTwice) {
  SeedSkills({Skill("RapKing", 0, {{"YoungMan", 1}})});
  AddFollowers("YoungMan", 1, 3);
  // Three YoungMan would pay for RapKing, so the second refusal rests on its being learned
  // already.
  Player().HaveLearnedSkills = {"RapKing"};
  OpenSkillPanel();
  Room()->TryLearnSkill();
  EXPECT_TRUE(m_Harness.Log().Contains("empty m_SelectSkillKey"));
  Select("RapKing");
  Room()->TryLearnSkill();
  EXPECT_TRUE(m_Harness.Log().Contains("don't learn twice"));
  EXPECT_EQ(Followers("YoungMan"), 3);
  EXPECT_EQ(Player().HaveLearnedSkills.size(), 1u);
}

TEST_F(SkillPanelTest, EquippingReplacesTheEquippedSkillAndIsSavedAtOnce) {
  SeedSkills({Skill("RapKing", 0, {{"YoungMan", 1}}), Skill("CharmKing", 4)});
  // Without a single follower both skills are still listed and can be equipped: being learned is
  // enough.
  Player().HaveLearnedSkills = {"RapKing", "CharmKing"};
  OpenSkillPanel();
  Select("RapKing");
  ASSERT_TRUE(m_Harness.Press(CONST_EquipButtonPath));
  EXPECT_EQ(Player().EquippedSkillKey, "RapKing");
  EXPECT_EQ(StoredRecord()["EquippedSkillKey"], "RapKing");
  EXPECT_TRUE(Active(CONST_UnEquipButtonPath));
  EXPECT_FALSE(Active(CONST_EquipButtonPath));

  Select("CharmKing");
  ASSERT_TRUE(m_Harness.Press(CONST_EquipButtonPath));
  EXPECT_EQ(Player().EquippedSkillKey, "CharmKing");
  EXPECT_EQ(StoredRecord()["EquippedSkillKey"], "CharmKing");
  // There is one slot, so the mark has to move from RapKing's row to CharmKing's.
  EXPECT_TRUE(
      m_Harness.Get<platform::Sprite>(std::string(CONST_GridPath) + "/CharmKing/Equipment")->Enabled());
  EXPECT_FALSE(
      m_Harness.Get<platform::Sprite>(std::string(CONST_GridPath) + "/RapKing/Equipment")->Enabled());
}

TEST_F(SkillPanelTest, UnequippingTheEquippedSkillIsSavedAndAnotherChangesNothing) {
  SeedSkills({Skill("RapKing", 0, {{"YoungMan", 1}}), Skill("CharmKing", 4)});
  Player().HaveLearnedSkills = {"RapKing", "CharmKing"};
  Player().EquippedSkillKey = "RapKing";
  OpenSkillPanel();
  Select("CharmKing");
  EXPECT_FALSE(Active(CONST_UnEquipButtonPath));
  // Unequipping acts on the selected key, not on whatever is equipped. With CharmKing selected,
  // RapKing stays equipped and nothing is written.
  Room()->TryUnEquipSkill();
  EXPECT_TRUE(m_Harness.Log().Contains("not contains CharmKing"));
  EXPECT_EQ(Player().EquippedSkillKey, "RapKing");
  EXPECT_EQ(Store().GetString(ZanthoConstant::PrefsKey_PlayerData), "");

  Select("RapKing");
  ASSERT_TRUE(m_Harness.Press(CONST_UnEquipButtonPath));
  EXPECT_EQ(Player().EquippedSkillKey, "");
  EXPECT_EQ(StoredRecord()["EquippedSkillKey"], "");
  EXPECT_TRUE(Active(CONST_EquipButtonPath));
  // The slot is empty by now, and that case is told apart from a wrong selection by its own
  // message.
  Room()->TryUnEquipSkill();
  EXPECT_TRUE(m_Harness.Log().Contains("nothing to unequip"));
}

TEST_F(SkillPanelTest, EquippingRefusesWhatIsNotLearnedOrAlreadyEquipped) {
  SeedSkills({Skill("RapKing", 0, {{"YoungMan", 1}})});
  AddFollowers("YoungMan", 1, 1);
  OpenSkillPanel();
  Room()->TryEquipSkill();
  EXPECT_TRUE(m_Harness.Log().Contains("empty m_SelectSkillKey"));
  Select("RapKing");
  EXPECT_FALSE(Active(CONST_EquipButtonPath));
  // The follower makes RapKing learnable, but only a learned skill can be equipped.
  Room()->TryEquipSkill();
  EXPECT_TRUE(m_Harness.Log().Contains("unable to equip RapKing"));
  // Changed behind the open panel, without a new selection: the method reads the record when
  // called, and finding RapKing equipped is a refusal of its own.
  Player().HaveLearnedSkills = {"RapKing"};
  Player().EquippedSkillKey = "RapKing";
  Room()->TryEquipSkill();
  EXPECT_TRUE(m_Harness.Log().Contains("already equipped RapKing"));
  EXPECT_EQ(Store().GetString(ZanthoConstant::PrefsKey_PlayerData), "");
}

// The shortcut to the consultation is offered only when the tutorial allows it and the
// selected skill is neither learned nor within reach.
struct ShortcutCase {
  const char* name;
  // Sets the tutorial step before the room opens: -1 when true, 3 when false.
  bool allowed;
  int youngMen;  // RapKing asks 2
  bool learned;
  bool shown;
};
void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.name; }

class SkillConsultShortcutTest : public SkillPanelFixture,
                                 public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(SkillConsultShortcutTest, ShowsOnlyForASkillOutOfReach) {
  SeedSkills({Skill("RapKing", 0, {{"YoungMan", 2}})});
  AddFollowers("YoungMan", 1, GetParam().youngMen);
  if (GetParam().learned) Player().HaveLearnedSkills = {"RapKing"};
  // The tutorial allows the shortcut from its last step on; step 3 still shows the bookshelf.
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, GetParam().allowed ? -1 : 3);
  // OpenSkillPanel is not used here because it puts the tutorial behind the player, which would
  // undo the step set above.
  OpenRoom();
  ASSERT_TRUE(m_Harness.Press(CONST_BookShelfPath));
  m_Harness.StepSeconds(0.5f);
  EXPECT_FALSE(Active(CONST_GoToConsultPath)) << "hidden at start";
  Select("RapKing");
  EXPECT_EQ(Active(CONST_GoToConsultPath), GetParam().shown);
}

// The first case has 1 of 2 YoungMan, and each other case changes one condition: the tutorial
// step, 2 of 2 followers, or the skill being learned. Any one of them is enough to hide the
// shortcut.
INSTANTIATE_TEST_SUITE_P(Cases, SkillConsultShortcutTest,
                         ::testing::Values(ShortcutCase{"OutOfReach", true, 1, false, true},
                                           ShortcutCase{"NotAllowed", false, 1, false, false},
                                           ShortcutCase{"Learnable", true, 2, false, false},
                                           ShortcutCase{"Learned", true, 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillPanelTest, TheConsultationShortcutLeavesForTheConsultation) {
  SeedSkills({Skill("RapKing", 0, {{"YoungMan", 2}})});
  // 1 YoungMan of 2 lists RapKing but leaves it out of reach, which is what offers the shortcut.
  AddFollowers("YoungMan", 1, 1);
  OpenSkillPanel();
  Select("RapKing");
  ASSERT_TRUE(Active(CONST_GoToConsultPath));
  ASSERT_TRUE(m_Harness.Press(CONST_GoToConsultPath));
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Consult")
      << "straight there, without the loading scene";
}

TEST_F(SkillPanelTest, TheStartHidesTheLearnButtonAndTheRequirement) {
  OpenRoom();
  // The panel has not been opened here, so each object's own switch is read; a hidden parent could
  // otherwise be what hides them.
  EXPECT_FALSE(m_Harness.Find(CONST_LearnButtonPath)->ActiveSelf());
  EXPECT_FALSE(m_Harness.Find(CONST_GoToConsultPath)->ActiveSelf());
  EXPECT_FALSE(m_Harness.Find(CONST_RequirementPath)->ActiveSelf());
  EXPECT_FALSE(m_Harness.Log().ContainsPrefix("null =="));
}

}  // namespace
}  // namespace zantho::test

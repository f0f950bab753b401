// The follower panel on the real room: the tabs' numbers, the rule text, the kind chosen,
// and a list that reaches every follower of a kind with a few pooled rows.

#include "platform/widgets/Button.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/ScrollView.h"
#include "tests/room/FollowerFixture.h"
#include "ui/FollowerListTabHelper.h"

#include <map>

namespace zantho::test {
namespace {

using FollowerPanelTest = FollowerFixture;

// Seeds followers by kind and level, opens the panel with its button and compares tabs, rule text
// and rows with what those followers should give. Selecting a different kind rebuilds the rows,
// but reopening on the same kind does not, so followers added later appear only after a change of
// kind. The list keeps a few row objects and refills them as it scrolls. Tests therefore read the
// rows now shown together with the first shown index, and never take the number of row objects for
// the number of followers.
std::string TabPath(std::string_view kind) {
  return std::string(CONST_FollowerPanelPath) + "/TabList/ScrollList/Grid/" + std::string(kind);
}

// Only the kinds named in tabs are checked. The label text includes its colour code, so a case
// fixes the colour along with the number.
struct TabCase {
  const char* name;
  std::map<std::string, std::vector<int>> followers;
  std::map<std::string, std::string> tabs;  // kind -> label
};
void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

class FollowerTabNumbersTest : public FollowerFixture, public ::testing::WithParamInterface<TabCase> {};

TEST_P(FollowerTabNumbersTest, EachTabShowsItsKindsWeightedNumber) {
  PassTutorial();
  for (const auto& [kind, levels] : GetParam().followers) AddFollowers(kind, levels);
  OpenRoom();
  PressAndSettle(CONST_FollowerButtonPath);
  for (const auto& [kind, text] : GetParam().tabs) {
    EXPECT_EQ(LabelText(TabPath(kind) + "/Label"), text) << kind;
  }
}

// Without a high level the levels are added: 1 + 2 + 2 = 5. A level 3 follower makes it three
// times the count of its own kind, so {1, 3} gives 2 × 3 = 6 and not 4 × 3. One level 7 follower
// makes it eight times the count for every kind: 3 × 8 = 24, 2 × 8 = 16 and 1 × 8 = 8. Numbers
// above zero are green and zero is white.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowerTabNumbersTest,
    ::testing::Values(TabCase{"LevelsAddUp",
                              {{"OldMan", {1, 2, 2}}},
                              {{"OldMan", "[00FF00]5"}, {"YoungWoman", "[FFFFFF]0"}}},
                      TabCase{"ALevel3FollowerTriplesTheKind",
                              {{"OldMan", {1, 2, 2}}, {"AdultMan", {1, 3}}},
                              {{"OldMan", "[00FF00]5"}, {"AdultMan", "[00FF00]6"}}},
                      TabCase{"ALevel7FollowerAnywhereMakesEveryTabEightTimesItsCount",
                              {{"OldMan", {1, 2, 2}}, {"AdultMan", {1, 3}}, {"YoungMan", {7}}},
                              {{"OldMan", "[00FF00]24"},
                               {"AdultMan", "[00FF00]16"},
                               {"YoungMan", "[00FF00]8"},
                               {"OldWoman", "[FFFFFF]0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowerPanelTest, TheTabStripShowsNegativeNumbersInRed) {
  OpenRoom();
  // Taken from the scene with the panel still closed, and given its number directly, since the
  // followers seeded in the cases above lead to no negative one.
  const auto* tabs = m_Harness.Get<FollowerListTabHelper>("UIRoot/FollowerPanel/TabList");
  ASSERT_NE(tabs, nullptr);
  tabs->RefreshNumber("AdultWoman", -4);
  tabs->RefreshNumber("PoliceMen", 9);  // no such tab: nothing happens
  EXPECT_EQ(LabelText(TabPath("AdultWoman") + "/Label"), "[FF5151]-4");
  EXPECT_EQ(tabs->Tab("PoliceMen"), nullptr);
}

// The text read is the one for OldMan, because the first opening selects that kind. The second
// list is there to show that a follower of another kind can override it.
struct RuleCase {
  const char* name;
  std::vector<int> oldMen;
  std::vector<int> elsewhere;  // YoungMan's levels
  std::string rule;
};
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class FollowerRuleTextTest : public FollowerFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(FollowerRuleTextTest, TheRuleFollowsTheHighestLevelOfTheKind) {
  PassTutorial();
  AddFollowers("OldMan", GetParam().oldMen);
  AddFollowers("YoungMan", GetParam().elsewhere);
  OpenRoom();
  PressAndSettle(CONST_FollowerButtonPath);
  EXPECT_EQ(LabelText(std::string(CONST_FollowerPanelPath) + "/RuleDescription"), GetParam().rule);
}

// In {1, 4, 2} the highest level is neither first nor last, so the order of the followers must not
// matter. With {1, 4} the kind's own text would be the one for three times, but YoungMan's level 7
// takes precedence.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowerRuleTextTest,
    ::testing::Values(RuleCase{"NoFollowers", {}, {}, "Followers of a kind count toward skill costs."},
                      RuleCase{"Level1", {1, 1}, {}, "Followers of a kind count toward skill costs."},
                      RuleCase{"Level2", {1, 2}, {}, "Listeners in this kind count a little more."},
                      RuleCase{"Level4", {1, 4, 2}, {}, "With a Devotee follower, this kind counts 3 times."},
                      RuleCase{"ALevel7FollowerOfAnotherKind",
                               {1, 4},
                               {7},
                               "A follower is lost in zeal! Every kind counts eight times."},
                      // Level 0 leaves the text the first opening wrote.
                      RuleCase{"OnlyLevel0", {0, 0}, {}, "Followers of a kind count toward skill costs."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowerPanelTest, TheFirstOpeningSelectsTheFirstKindAndATabSelectsAnother) {
  PassTutorial();
  AddFollowers("OldMan", {1, 2});
  AddFollowers("AdultWoman", {3});
  OpenRoom();
  EXPECT_EQ(Room()->SelectedFollowerKind(), "");
  PressAndSettle(CONST_FollowerButtonPath);
  EXPECT_GT(PanelAlpha(CONST_FollowerPanelPath), 0.99f);
  EXPECT_EQ(Room()->SelectedFollowerKind(), "OldMan");
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"OldMan:1", "OldMan:2"}));
  EXPECT_FALSE(
      m_Harness.Find(std::string(CONST_FollowerPanelPath) + "/FollowerList/NoFollowerString")->ActiveSelf());

  ASSERT_TRUE(m_Harness.Press(TabPath("AdultWoman")));
  EXPECT_EQ(Room()->SelectedFollowerKind(), "AdultWoman");
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"AdultWoman:3"}));

  // No YoungMan was added. The row that showed AdultWoman has to be switched off, as ShownRows
  // skips inactive rows, and the text for an empty list takes its place.
  ASSERT_TRUE(m_Harness.Press(TabPath("YoungMan")));
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_TRUE(
      m_Harness.Find(std::string(CONST_FollowerPanelPath) + "/FollowerList/NoFollowerString")->ActiveSelf());
}

TEST_F(FollowerPanelTest, ReopeningOnTheSameKindKeepsTheRowsAsBuilt) {
  PassTutorial();
  AddFollowers("OldMan", {1});
  OpenRoom();
  PressAndSettle(CONST_FollowerButtonPath);
  EXPECT_FALSE(Panel()->IsListDirty());
  // Changes the player's data only. The rows already built do not follow, so one row is still
  // shown after reopening although two followers are owned.
  AddFollowers("OldMan", {2});
  PressAndSettle(std::string(CONST_FollowerPanelPath) + "/Back");
  EXPECT_EQ(PanelAlpha(CONST_FollowerPanelPath), 0.0f);
  PressAndSettle(CONST_FollowerButtonPath);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"OldMan:1"}));
  // Another kind and back rebuilds it.
  ASSERT_TRUE(m_Harness.Press(TabPath("OldWoman")));
  ASSERT_TRUE(m_Harness.Press(TabPath("OldMan")));
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"OldMan:1", "OldMan:2"}));
}

TEST_F(FollowerPanelTest, TheBackKeyClosesThePanelAndLeavesTheStackAsItWas) {
  PassTutorial();
  OpenRoom();
  const std::size_t before = UiButtonInvokeChain::Count();
  PressAndSettle(CONST_FollowerButtonPath);
  EXPECT_EQ(UiButtonInvokeChain::Count(), before + 1);
  EXPECT_FALSE(Room()->IsInClearRoom());
  // Clicks the top entry itself instead of pressing the key, which shows that the button the panel
  // pushed is the one that closes it.
  UiButtonInvokeChain::Top()->SendClickMessage();
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_EQ(UiButtonInvokeChain::Count(), before);
  EXPECT_EQ(PanelAlpha(CONST_FollowerPanelPath), 0.0f);
  EXPECT_TRUE(Room()->IsInClearRoom());
}

// Levels cycling 1..6 so that neighbouring rows differ.
std::vector<int> CyclingLevels(int count) {
  std::vector<int> levels;
  // The remainder runs from 0 to 5, so neither level 0 nor level 7 occurs, and both have rules of
  // their own elsewhere.
  for (int i = 0; i < count; ++i) levels.push_back(1 + i % 6);
  return levels;
}

struct DragCase {
  int followers;
  bool draggable;
};
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.followers << " followers"; }

class FollowerListDragTest : public FollowerFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(FollowerListDragTest, MoreThanThirtyFollowersMakeTheRowsDragTheList) {
  PassTutorial();
  AddFollowers("OldMan", CyclingLevels(GetParam().followers));
  OpenRoom();
  PressAndSettle(CONST_FollowerButtonPath);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->IsDraggable(), GetParam().draggable);
  for (const UiCollector& row : List()->Rows()) {
    // The component is there on every row in each case, and only its enabled state depends on the
    // number of followers.
    const auto* drag = row.Obj()->GetComponent<platform::DragScrollView>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->Enabled(), GetParam().draggable);
  }
  // Expected with 30 followers as well: whether the view can move is separate from whether its
  // rows can be dragged.
  EXPECT_TRUE(List()->GetScrollView()->ShouldMove()) << "the extent gives the list its whole height";
}

// The limit lies between the first two cases: exactly 30 is not yet enough.
INSTANTIATE_TEST_SUITE_P(Cases, FollowerListDragTest,
                         ::testing::Values(DragCase{30, false}, DragCase{31, true}, DragCase{10000, true}));

TEST_F(FollowerPanelTest, AFingerDragsTheListToItsLastFollowerWithTheSameFewRows) {
  PassTutorial();
  AddFollowers("OldMan", CyclingLevels(200));
  // The list's last row differs from its neighbours.
  Player().FollowerData().Pages["OldMan"].Followers.back()->ReligionLevel = 7;
  OpenRoom();
  PressAndSettle(CONST_FollowerButtonPath);
  // Kept to compare after the drag, where an equal number means that rows were refilled and none
  // added.
  const std::size_t pooled = List()->Rows().size();
  EXPECT_LE(pooled, 8u) << "rows only for what the clip shows";
  const std::vector<std::string> top = ShownRows();
  ASSERT_FALSE(top.empty());
  EXPECT_EQ(top.front(), "OldMan:1");

  // The finger has to land on a row, since the rows carry the drag. The name comes from the pool,
  // because a row object is not tied to one follower.
  const std::string row = std::string(CONST_FollowerPanelPath) + "/FollowerList/ScrollList/Grid/" +
                          List()->Rows().front().Obj()->Name();
  // Puts the pointer at the point the moves below are counted from before the finger goes down.
  m_Harness.MovePointer({640.0f, 300.0f});
  m_Harness.Step();
  ASSERT_TRUE(m_Harness.Hold(row));
  // Forty moves of 500 make 20000 in all. Each gets its own step, so the list and its rows can
  // follow along the way.
  for (int i = 1; i <= 40; ++i) {
    m_Harness.MovePointer({640.0f, 300.0f + 500.0f * static_cast<float>(i)});  // upwards: the list follows
    m_Harness.Step();
  }
  ASSERT_TRUE(m_Harness.Release(row, false));
  EXPECT_EQ(List()->Rows().size(), pooled);
  const std::vector<std::string> bottom = ShownRows();
  ASSERT_FALSE(bottom.empty());
  // First index plus rows shown is one past the last index in view, so 200 means that follower 199
  // is shown.
  EXPECT_EQ(List()->FirstShownIndex() + bottom.size(), 200u) << "the window reaches the list's end";
  // The cycle alone would give 1 + 199 % 6 = 2 here. No other follower has level 7, so this row
  // can only be the last one.
  EXPECT_EQ(bottom.back(), "OldMan:7");
}

}  // namespace
}  // namespace zantho::test

// The follower information panel and the idols standing in the room.

#include "platform/widgets/Button.h"
#include "tests/room/FollowerFixture.h"

#include <map>

namespace zantho::test {
namespace {

using FollowerInfoPanelTest = FollowerFixture;

// Seeds followers, opens the room and reads the two places that tell which kinds the player owns:
// the rows of the information panel and the idols. Both leave out a kind whose followers are all
// at level 0. Rows are found by kind index through RowPath and idols by kind name, so the row
// cases depend on the order of the kinds while the idol cases do not. A further test follows the
// panel's entry on the close-button stack while another panel is open beneath it.
std::string RowPath(int kind) {
  return std::string(CONST_FollowerInfoPanelPath) + "/FollowerListRegion/FollowerListGrid/FollowerInfoItem" +
         std::to_string(kind);
}

// Each list in followers holds one level per follower of that kind. The test reads rows at indices
// 0 to 5, so a case must give six values.
struct InfoCase {
  const char* name;
  std::map<std::string, std::vector<int>> followers;
  bool watchedAdvertisement;
  std::vector<bool> rows;  // by kind index
  std::string description;
};
void PrintTo(const InfoCase& c, std::ostream* out) { *out << c.name; }

class FollowerInfoRowsTest : public FollowerFixture, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(FollowerInfoRowsTest, ARowIsShownForEachKindOwned) {
  PassTutorial();
  for (const auto& [kind, levels] : GetParam().followers) AddFollowers(kind, levels);
  // Written for the false cases too, so that no case depends on what an earlier one left in the
  // static data.
  ZanthoStaticData::SetIsWatchedAdvertisementThisTime(GetParam().watchedAdvertisement);
  OpenRoom();
  PressAndSettle(CONST_FollowerInfoButtonPath);
  EXPECT_GT(PanelAlpha(CONST_FollowerInfoPanelPath), 0.99f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(m_Harness.Find(RowPath(i))->ActiveSelf(), GetParam().rows[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_EQ(LabelText(std::string(CONST_FollowerInfoPanelPath) + "/Description"), GetParam().description);
}

// In SomeKinds, OldMan is index 0 and AdultWoman index 3, which gives the two true values. The
// advertisement case owns nobody, yet gets all six rows and the text for a player with followers,
// so the flag alone is enough for both.
INSTANTIATE_TEST_SUITE_P(Cases, FollowerInfoRowsTest,
                         ::testing::Values(InfoCase{"NoFollowers",
                                                    {},
                                                    false,
                                                    {false, false, false, false, false, false},
                                                    "No followers yet. Go out and preach!"},
                                           // A follower at level 0 is not counted.
                                           InfoCase{
                                               "SomeKinds",
                                               {{"OldMan", {1}}, {"AdultWoman", {4, 2}}, {"YoungWoman", {0}}},
                                               false,
                                               {true, false, false, true, false, false},
                                               "Your followers of every kind."},
                                           InfoCase{"AWatchedAdvertisementShowsEveryKind",
                                                    {},
                                                    true,
                                                    {true, true, true, true, true, true},
                                                    "Your followers of every kind."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowerInfoPanelTest, ItsCloseButtonLeavesTheCloseButtonStackAsItWas) {
  PassTutorial();
  OpenRoom();
  // Another panel's button already on the stack stays below.
  PressAndSettle(CONST_FollowerButtonPath);
  // Both the depth and the top button are kept: an equal count alone would not show that the panel
  // took off its own entry and left the other.
  const std::size_t before = UiButtonInvokeChain::Count();
  const platform::Button* below = UiButtonInvokeChain::Top();
  ASSERT_NE(below, nullptr);
  PressAndSettle(CONST_FollowerInfoButtonPath);
  ASSERT_EQ(UiButtonInvokeChain::Count(), before + 1);
  EXPECT_EQ(UiButtonInvokeChain::Top(),
            m_Harness.Get<platform::Button>(std::string(CONST_FollowerInfoPanelPath) + "/CloseButton"));
  PressAndSettle(std::string(CONST_FollowerInfoPanelPath) + "/CloseButton");
  EXPECT_EQ(UiButtonInvokeChain::Count(), before);
  EXPECT_EQ(UiButtonInvokeChain::Top(), below);
  EXPECT_EQ(PanelAlpha(CONST_FollowerInfoPanelPath), 0.0f);
}

// The step goes into the store as it stands: -1 means the tutorial is over and 0 is a new player.
struct IdolCase {
  const char* name;
  int tutorialStep;
  bool shown;  // the idol parent made opaque
};
void PrintTo(const IdolCase& c, std::ostream* out) { *out << c.name; }

class FollowerIdolsTest : public FollowerFixture, public ::testing::WithParamInterface<IdolCase> {};

TEST_P(FollowerIdolsTest, TheIdolsStandForTheKindsOwnedOnceTheTutorialAllowsThem) {
  // Written directly and not through PassTutorial, because the cases need steps in the middle of
  // the tutorial as well.
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, GetParam().tutorialStep);
  AddFollowers("OldWoman", {1});
  // Two followers, but both at level 0: their number does not help, and the kind gets no idol.
  AddFollowers("YoungMan", {0, 0});
  OpenRoom();
  EXPECT_EQ(PanelAlpha(CONST_IdolParentPath), GetParam().shown ? 1.0f : 0.0f);
  // Under a parent with alpha 0 the idols' own flags say nothing about what the player sees, so
  // they are not compared.
  if (!GetParam().shown) return;
  const std::map<std::string, bool> expected{{"OldMan", false},   {"OldWoman", true},
                                             {"AdultMan", false}, {"AdultWoman", false},
                                             {"YoungMan", false}, {"YoungWoman", false}};
  for (const auto& [kind, active] : expected) {
    EXPECT_EQ(m_Harness.Find(std::string(CONST_IdolParentPath) + "/" + kind)->ActiveSelf(), active) << kind;
  }
}

// Steps 3 and 4 lie on either side of the limit. The end of the tutorial is -1, so a plain test
// for 4 or more would hide the idols from everyone who has finished; the first case guards against
// that.
INSTANTIATE_TEST_SUITE_P(Cases, FollowerIdolsTest,
                         ::testing::Values(IdolCase{"TutorialOver", -1, true},
                                           IdolCase{"TutorialStep4", 4, true},
                                           IdolCase{"TutorialStep3", 3, false},
                                           IdolCase{"NewPlayer", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantho::test

// The niche on the real room: shown while the record says so, its panel made on the first
// tap, and its removal paying 1000 and a new follower of every kind, once.

#include "room/NichePanel.h"
#include "tests/room/RoomEventsFixture.h"
#include "ui/ReplacePlaceholder.h"

namespace zantho::test {
namespace {

// Follows the niche from the record flag that shows it to its removal. A tap on the niche makes
// the panel, and confirming there pays the player, adds one follower per kind, destroys both niche
// and panel, clears the flag and saves. Destruction waits for the end of the frame, so the room
// has to refuse a second confirmation by itself in the meantime.
constexpr const char* kNichePanel = "UIRoot/NichePanel";
constexpr const char* kNicheConfirm = "UIRoot/NichePanel/Background/ConfirmButton";
constexpr const char* kNicheClose = "UIRoot/NichePanel/Background/CloseButton";

using NicheTest = RoomEventsFixture;

TEST_F(NicheTest, TheNicheStandsExactlyWhileTheRecordShowsIt) {
  for (const bool shown : {true, false}) {
    // The flag is set before the room opens, and reopening the room for the second value shows
    // that the niche also goes away.
    Player().IsShowNiche = shown;
    OpenRoom();
    EXPECT_EQ(Active(CONST_NichePath), shown);
  }
}

TEST_F(NicheTest, ItsPanelIsMadeOnTheFirstTapAndClosesWithoutTheBackKeyStack) {
  OpenQuietRoom();
  EXPECT_EQ(m_Harness.Find(kNichePanel), nullptr);
  PressAndSettle(CONST_NichePath);
  ASSERT_NE(Room()->GetNichePanel(), nullptr);
  EXPECT_FLOAT_EQ(PanelAlpha(kNichePanel), 1.0f);
  EXPECT_FALSE(Room()->IsInClearRoom());
  PressAndSettle(kNicheClose);
  EXPECT_FLOAT_EQ(PanelAlpha(kNichePanel), 0.0f);
  PressAndSettle(CONST_NichePath);
  EXPECT_EQ(m_Harness.Find("UIRoot")->GetComponentsInChildren<NichePanel>(true).size(), 1u) << "made once";
}

TEST_F(NicheTest, RemovingItPays1000AndAFollowerOfEveryKindAndShowsEveryIdol) {
  // A starting sum other than 0 shows that the reward is added and not assigned: 30 + 1000 = 1030.
  Player().Money = 30;
  OpenQuietRoom();
  PressAndSettle(CONST_NichePath);
  ASSERT_TRUE(m_Harness.Press(kNicheConfirm));
  m_Harness.StepSeconds(2 * CONST_FadeSec);
  // Find gives null here, so the niche and its panel are gone from the scene, not merely hidden.
  EXPECT_EQ(m_Harness.Find(CONST_NichePath), nullptr);
  EXPECT_EQ(m_Harness.Find(kNichePanel), nullptr);
  EXPECT_FALSE(Player().IsShowNiche);
  EXPECT_EQ(Player().Money, 1030);
  EXPECT_EQ(LabelText("UIRoot/Room/RoomRegion/TopZone/MoneyBackground/MoneyValue"), "1030");
  for (const std::string& kind : RoomManager::CustomerNameList()) {
    EXPECT_EQ(Player().GetFollowerNumber(kind), 1) << kind;
    // The player started without followers, so one of a kind is enough to show its idol.
    EXPECT_TRUE(Active("UIRoot/Room/RoomRegion/Background/FollowerIdolParent/" + kind)) << kind;
  }
  const std::optional<platform::Json> stored = StoredRecord();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["IsShowNiche"], false);
  EXPECT_EQ((*stored)["Money"], 1030);
  EXPECT_EQ((*stored)["m_FollowerArray"].size(), 6u);
  // The expected text is built from the localized template, so rewording the message does not
  // break the test.
  EXPECT_EQ(ShownMessage(), ReplacePlaceholder(Text("Room.Message.RemoveNiche"), "(money)", "1000"));
  EXPECT_TRUE(Room()->IsInClearRoom() || ShownMessage().size() > 0);
}

// Two presses before the niche is gone at the end of the frame pay once.
TEST_F(NicheTest, ASecondConfirmInTheSameFramePaysNothing) {
  OpenQuietRoom();
  PressAndSettle(CONST_NichePath);
  Room()->TryConfirmRemoveNiche();
  Room()->TryConfirmRemoveNiche();
  // Ends the frame in which both calls were made; a double payment would leave 2000 and two
  // followers of each kind.
  m_Harness.Step();
  EXPECT_EQ(Player().Money, 1000);
  for (const std::string& kind : RoomManager::CustomerNameList())
    EXPECT_EQ(Player().GetFollowerNumber(kind), 1);
}

}  // namespace
}  // namespace zantho::test

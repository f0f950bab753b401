// The room items on the real room: the owned ones shown, one received on a return from a
// session while items are due, its cover opened, the event check waiting behind its panel,
// and each item's description with the days it has been in the room.

#include "data/ZanthoConstant.h"
#include "progress/LocalTicks.h"
#include "room/RoomItems.h"
#include "tests/room/RoomEventsFixture.h"
#include "ui/ReplacePlaceholder.h"

namespace zantho::test {
namespace {

constexpr const char* kReceivedCover = "UIRoot/RoomItemReceivedPanel/Background/Cover";
constexpr const char* kReceivedTitle = "UIRoot/RoomItemReceivedPanel/Background/Title";
constexpr const char* kReceivedItem = "UIRoot/RoomItemReceivedPanel/Background/Item";
constexpr const char* kReceivedClose = "UIRoot/RoomItemReceivedPanel/Background/CloseButton";
constexpr const char* kDescriptionTitle = "UIRoot/RoomItemDescriptionPanel/Background/Title";
constexpr const char* kDescriptionItem = "UIRoot/RoomItemDescriptionPanel/Background/Item";
constexpr const char* kDescriptionClose = "UIRoot/RoomItemDescriptionPanel/Background/CloseButton";

// An item's key is also its object's name: "Cup" gives CONST_ItemParentPath + "/Cup".
std::string ItemPath(std::string_view key) {
  return std::string(CONST_ItemParentPath) + "/" + std::string(key);
}

class RoomItemsTest : public RoomEventsFixture {
 protected:
  // The base must go first, as it resets the state. The quiet day then keeps a random event from
  // changing the money or the record; a test that needs another event forces it afterwards, and
  // the later call wins.
  void SetUp() override {
    RoomEventsFixture::SetUp();
    ForceEvent(RoomEvent::NothingHappen);
  }
  // Both values are needed for an item to come: the fixture clears the visit flag, and a due
  // number alone brings nothing. Call it before the room opens, as the item is given in the start
  // frame.
  static void ComeBackFromASession(int32_t due) {
    Player().VisitedSoapBox = true;
    Player().ReadyToReceiveRoomItemNum = due;
  }
  std::string SpriteName(std::string_view path) const {
    const platform::Sprite* sprite = m_Harness.Get<platform::Sprite>(path);
    return sprite != nullptr ? sprite->SpriteName() : "<none>";
  }
};

TEST_F(RoomItemsTest, TheOwnedItemsAreShownAndTheOthersHidden) {
  Own("Cup", CurrentLocalTicks());
  Own("Quilt", CurrentLocalTicks());
  OpenRoom();
  for (std::string_view key : ZanthoConstant::CONST_RoomItemList) {
    // Active is false for a missing object too, so without this check an item absent from the
    // scene would pass as hidden.
    ASSERT_NE(m_Harness.Find(ItemPath(key)), nullptr) << key << " has its object";
    EXPECT_EQ(Active(ItemPath(key)), key == "Cup" || key == "Quilt") << key;
  }
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_ItemParentPath), 1.0f);
}

TEST_F(RoomItemsTest, DuringTheTutorialNoItemIsShown) {
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 4);
  Own("Cup", CurrentLocalTicks());
  // An item is due here as well, so the unchanged count below shows that the tutorial holds back
  // receiving and not just showing.
  ComeBackFromASession(1);
  OpenRoom();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_ItemParentPath), 0.0f);
  EXPECT_EQ(Player().ReadyToReceiveRoomItemNum, 1);
  EXPECT_FALSE(Active(CONST_NotebookPath));
}

TEST_F(RoomItemsTest, TheOpenWardrobeComesAboutHalfTheVisits) {
  int shown = 0;
  constexpr int CONST_Visits = 60;
  for (int i = 0; i < CONST_Visits; ++i) {
    OpenRoom();
    shown += Active(ItemPath(RoomItems::CONST_RandomItemName)) ? 1 : 0;
  }
  // Around 30 of 60 visits are expected. The bounds are 12 and 48, wide enough for chance but not
  // for an item that is always or never there.
  EXPECT_GT(shown, CONST_Visits / 5);
  EXPECT_LT(shown, CONST_Visits * 4 / 5);
}

TEST_F(RoomItemsTest, AReturnFromASessionBringsOneItemWhateverIsDue) {
  ComeBackFromASession(3);
  OpenRoom();
  ASSERT_FALSE(Room()->JustReceivedItem().empty());
  // The item is drawn at random, so the test takes whichever came and checks the record, the
  // object, the sprite and the title against it.
  const std::string item = Room()->JustReceivedItem();
  EXPECT_EQ(Player().ReadyToReceiveRoomItemNum, 2);
  ASSERT_EQ(Player().GetHaveGotRoomItems().size(), 1u);
  EXPECT_EQ(Player().GetHaveGotRoomItems()[0].Key, item);
  // The clock moves on between the receiving and this line, so the time may differ by up to 60
  // seconds' worth of ticks.
  EXPECT_NEAR(static_cast<double>(Player().GetHaveGotRoomItems()[0].Time),
              static_cast<double>(CurrentLocalTicks()), 60.0 * CONST_TicksPerSecond);
  EXPECT_TRUE(Active(ItemPath(item)));
  // Read before any time is stepped: the item and the lowered count are saved in the start frame,
  // while the panel is still to fade in.
  const std::optional<platform::Json> stored = StoredRecord();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["ReadyToReceiveRoomItemNum"], 2);
  EXPECT_EQ((*stored)["ReceivedRoomDataArray"][0]["Key"], item);
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_ReceivedPanelPath), 1.0f);
  EXPECT_TRUE(Active(kReceivedCover));
  EXPECT_EQ(SpriteName(kReceivedItem), item);
  EXPECT_EQ(LabelText(kReceivedTitle), Text("Room.ReceivedRoomItem.Received"));
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"success"});

  // Opening the cover hides it and changes the title at once, so no time is stepped before the
  // checks.
  ASSERT_TRUE(m_Harness.Press(kReceivedCover));
  EXPECT_FALSE(Active(kReceivedCover));
  EXPECT_EQ(LabelText(kReceivedTitle), ReplacePlaceholder(Text("Room.ReceivedRoomItem.Opened"), "(item)",
                                                          Text("Room.RoomItem." + item)));
}

// The event check waits behind the received panel and draws once it has faded out.
TEST_F(RoomItemsTest, TheEventCheckWaitsUntilTheReceivedPanelIsClosed) {
  ComeBackFromASession(1);
  Player().Money = 1200;
  // Replaces the quiet day from SetUp, since the rent leaves a mark in the money that shows when
  // the check ran.
  ForceEvent(RoomEvent::PayRent);
  OpenRoom();
  // Much longer than the second in which an event normally arrives, so the money is unchanged
  // because of the open panel and not for lack of time.
  m_Harness.StepSeconds(4.0f);
  EXPECT_EQ(Player().Money, 1200);
  ASSERT_TRUE(m_Harness.Press(kReceivedClose));
  m_Harness.StepSeconds(1.5f);
  EXPECT_EQ(Player().Money, 1180);
  EXPECT_EQ(ShownMessage(), ReplacePlaceholder(Text("Room.Message.PayRent"), "(money)", "20"));
}

TEST_F(RoomItemsTest, AfterAllTwentyThreeNothingComesAndNothingIsSpent) {
  // Own takes a C string, and a string_view need not end in a null, hence the copy into a
  // std::string. The time is of no account here.
  for (std::string_view key : ZanthoConstant::CONST_RoomItemList) Own(std::string(key).c_str(), 1);
  ComeBackFromASession(2);
  OpenRoom();
  m_Harness.StepSeconds(CONST_FadeSec);
  // With nothing left to give, the due number stays at 2 although the player did come back from a
  // session.
  EXPECT_EQ(Player().ReadyToReceiveRoomItemNum, 2);
  EXPECT_EQ(Player().GetHaveGotRoomItems().size(), ZanthoConstant::CONST_RoomItemList.size());
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_ReceivedPanelPath), 0.0f);
  EXPECT_TRUE(Room()->JustReceivedItem().empty());
}

TEST_F(RoomItemsTest, WithoutAReturnFromASessionNoItemComes) {
  Player().ReadyToReceiveRoomItemNum = 1;
  OpenRoom();
  EXPECT_EQ(Player().ReadyToReceiveRoomItemNum, 1);
  EXPECT_TRUE(Player().GetHaveGotRoomItems().empty());
}

struct DaysCase {
  double daysAgo;
  int64_t shownDays;  // 0: no day text
};

// Part days are cut off, not rounded: 3.9 days show 3 and 0.99 shows no day text. A time two days
// ahead, as after the clock was set back, shows none either.
TEST_F(RoomItemsTest, TheDescriptionCountsWholeDaysFromTheFirstOn) {
  OpenQuietRoom();
  for (const DaysCase c : {DaysCase{0.2, 0}, DaysCase{0.99, 0}, DaysCase{1.01, 1}, DaysCase{3.9, 3},
                           DaysCase{-2.0, 0}, DaysCase{400.5, 400}}) {
    // Leaves one Cup in the record, so the description cannot take its time from an earlier round.
    Player().GetHaveGotRoomItems().clear();
    Own("Cup", CurrentLocalTicks() - static_cast<int64_t>(c.daysAgo * CONST_TicksPerDay));
    Room()->TryShowItemDescription("Cup");
    m_Harness.StepSeconds(CONST_FadeSec);
    // Filled in two steps: the number goes into the day text, and that text goes into the
    // description. Below one day the empty string removes the "(dayformat)" mark.
    const std::string dayFormat =
        c.shownDays >= 1 ? ReplacePlaceholder(Text("Room.DayFormat"), "(day)", std::to_string(c.shownDays))
                         : "";
    EXPECT_EQ(LabelText(kDescriptionTitle),
              ReplacePlaceholder(
                  ReplacePlaceholder(Text("Room.ItemDescription"), "(item)", Text("Room.RoomItem.Cup")),
                  "(dayformat)", dayFormat))
        << c.daysAgo;
    EXPECT_EQ(SpriteName(kDescriptionItem), "Cup");
    // Each round closes its panel, so the next description opens from a clear room again.
    PressAndSettle(kDescriptionClose);
  }
}

TEST_F(RoomItemsTest, ATapOnAnItemOpensItsDescriptionAndTheBackKeyClosesIt) {
  // The item must be owned before the room opens, as an object that is not owned is hidden and
  // could not be tapped.
  Own("Teapoy", CurrentLocalTicks());
  OpenQuietRoom();
  PressAndSettle(ItemPath("Teapoy"));
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_DescriptionPanelPath), 1.0f);
  EXPECT_EQ(SpriteName(kDescriptionItem), "Teapoy");
  EXPECT_EQ(LabelText(kDescriptionTitle),
            ReplacePlaceholder(
                ReplacePlaceholder(Text("Room.ItemDescription"), "(item)", Text("Room.RoomItem.Teapoy")),
                "(dayformat)", ""));
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_DescriptionPanelPath), 0.0f);
  EXPECT_TRUE(Room()->IsInClearRoom());
}

TEST_F(RoomItemsTest, TheNotebookStandsOnceTheTutorialIsOverAndOpensTheUploadPanel) {
  OpenRoomAndSettle();
  EXPECT_TRUE(Active(CONST_NotebookPath));
  // The quiet day's message is on show by now and has to be closed before the notebook is pressed.
  ASSERT_TRUE(m_Harness.Press(std::string(CONST_EventPanelPath) + "/Background/CloseButton"));
  m_Harness.StepSeconds(CONST_FadeSec);
  PressAndSettle(CONST_NotebookPath);
  EXPECT_FLOAT_EQ(PanelAlpha("UIRoot/UploadContentPanel"), 1.0f);
}

// The computer mark lies over the notebook and takes its taps.
TEST_F(RoomItemsTest, ATapOnTheComputerMarkOpensTheRemovePanelAndNotTheUpload) {
  // The path in the record leaves out "UIRoot/", and the mark appears as a child named Forbidden
  // under that object. It is seeded before the room opens so that it stands there from the start.
  Player().m_CurrentForbiddens.push_back({"Room/RoomRegion/Background/Notebook", {105, 105}, 6});
  OpenQuietRoom();
  PressAndSettle(std::string(CONST_NotebookPath) + "/Forbidden");
  // The upload panel must not exist at all, which is stricter than being faded out.
  EXPECT_EQ(m_Harness.Find("UIRoot/UploadContentPanel"), nullptr);
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_RemoveForbiddenPanelPath), 1.0f);
}

}  // namespace
}  // namespace zantho::test

// The visit's event check and the events that are not marks, on the real room: the rates,
// the rent, the study item sold out, the follower who leaves, the trader, the quiet day,
// and the check that waits for the tutorial and for a clear room.

#include "data/ZanthoStaticData.h"
#include "platform/services/Random.h"
#include "tests/room/RoomEventsFixture.h"
#include "ui/ReplacePlaceholder.h"

#include <array>

namespace zantho::test {
namespace {

constexpr const char* kMoneyLabel = "UIRoot/Room/RoomRegion/TopZone/MoneyBackground/MoneyValue";
constexpr const char* kMerchant = "UIRoot/Room/RoomRegion/Background/FollowerMarketMerchant";

// One draw and whether it brings an event. The same draw can go either way depending on the niche.
struct DrawCase {
  int32_t draw;
  bool isShowNiche;
  bool drawn;
};

// The bound itself brings nothing: with the niche 90 fails and 91 passes, without it 60 fails and
// 61 passes. Over draws from 0 to 99 that makes 9 and 39 chances in 100.
TEST(RoomEventDrawTest, AnEventComesAboveTheRateOfTheNiche) {
  for (const DrawCase c : {DrawCase{90, true, false}, DrawCase{91, true, true}, DrawCase{0, true, false},
                           DrawCase{99, true, true}, DrawCase{60, false, false}, DrawCase{61, false, true},
                           DrawCase{90, false, true}, DrawCase{0, false, false}}) {
    EXPECT_EQ(RoomEventDraw::IsEventDrawn(c.draw, c.isShowNiche), c.drawn)
        << "draw " << c.draw << " niche " << c.isShowNiche;
  }
}

TEST(RoomEventDrawTest, AForcedEventComesEveryTimeAndOnlyOneToNineForce) {
  RoomEventDraw::ForceEvent(6);
  // Twenty draws in a row with the niche standing, where an unforced draw would mostly bring
  // nothing, show that forcing skips the rate as well as the choice of event.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RoomEventDraw::DrawEvent(true), RoomEvent::PayRent);
  for (const int32_t number : {0, 10, -1}) {
    // The 6 from above is still in force when the loop starts, so a number out of range must clear
    // the forced event and not merely be ignored.
    RoomEventDraw::ForceEvent(number);
    EXPECT_FALSE(RoomEventDraw::ForcedEvent().has_value()) << number;
  }
  // These tests have no fixture to clean up after them, and a forced event left behind would reach
  // the next test.
  RoomEventDraw::Reset();
}

// Over many visits: about 9 in 100 bring an event while the niche stands, 39 after, and
// the nine events come alike.
TEST(RoomEventDrawTest, TheNineEventsComeAlikeAtTheNichesRate) {
  RoomEventDraw::Reset();
  platform::Random::Seed(7);
  constexpr int CONST_Visits = 90000;
  for (const bool niche : {true, false}) {
    // Slot 0 counts the visits without an event and slots 1 to 9 the events by their number, hence
    // one slot more than there are events.
    std::array<int, RoomEventDraw::CONST_EventCount + 1> counts{};
    for (int i = 0; i < CONST_Visits; ++i) {
      const std::optional<RoomEvent> event = RoomEventDraw::DrawEvent(niche);
      ++counts[event ? static_cast<size_t>(*event) : 0];
    }
    // Shared among nine events, 0.09 gives 0.01 each, or about 900 of the 90000 visits, and 0.39
    // gives about 0.043, or 3900. The slack of 0.004 is 360 visits.
    const double rate = niche ? 0.09 : 0.39;
    EXPECT_NEAR(counts[0] / double(CONST_Visits), 1.0 - rate, 0.01) << niche;
    for (size_t e = 1; e < counts.size(); ++e)
      EXPECT_NEAR(counts[e] / double(CONST_Visits), rate / 9, 0.004) << niche << " event " << e;
  }
}

struct RentCase {
  int32_t money;
  int32_t after;
};

class RentTest : public RoomEventsFixture, public ::testing::WithParamInterface<RentCase> {};

TEST_P(RentTest, RentIsPaidFrom1000On) {
  const RentCase c = GetParam();
  // Whether rent was due is read from the case itself: 1000 to 980 is paid, 999 to 999 is not. The
  // save, the log line and the message must all agree with it.
  const bool paid = c.after != c.money;
  Player().Money = c.money;
  ForceEvent(RoomEvent::PayRent);
  OpenRoomAndSettle();
  EXPECT_EQ(Player().Money, c.after);
  EXPECT_EQ(LabelText(kMoneyLabel), std::to_string(c.after));
  EXPECT_EQ(StoredRecord().has_value(), paid) << "saved only when paid";
  EXPECT_EQ(LogHas("playerData.Money < ZanthoConstant.CONST_PayRentThreashold"), !paid);
  EXPECT_EQ(ShownMessage(), paid ? ReplacePlaceholder(Text("Room.Message.PayRent"), "(money)", "20") : "");
}

// The amount becomes part of the test's name, so each case needs a different starting sum.
INSTANTIATE_TEST_SUITE_P(Money, RentTest,
                         ::testing::Values(RentCase{1000, 980}, RentCase{999, 999}, RentCase{5000, 4980},
                                           RentCase{0, 0}),
                         [](const auto& info) { return "Money" + std::to_string(info.param.money); });

using RoomEventsTest = RoomEventsFixture;

TEST_F(RoomEventsTest, ASoldOutItemGoesToZeroAndAnEmptyOrZeroOneChangesNothing) {
  // With the newspaper as the sole entry, the draw has nothing else to pick, and the entry is also
  // the first in the saved array.
  Player().m_StudyAmount.clear();
  Player().m_StudyAmount["Newspaper"] = 3;
  ForceEvent(RoomEvent::StudyAmountReduce);
  OpenRoomAndSettle();
  EXPECT_EQ(Player().m_StudyAmount["Newspaper"], 0);
  ASSERT_TRUE(StoredRecord().has_value());
  EXPECT_EQ((*StoredRecord())["SavedStudyAmount"][0]["Number"], 0);
  // The row in the study settings leads to the display name that the message has to carry.
  const std::optional<int> row = Room()->StudyIndex("Newspaper");
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(ShownMessage(), ReplacePlaceholder(Text("Room.Message.StudyAmountReduce"), "(study)",
                                               Text(ZanthoStaticData::m_StudySetting[*row].DisplayName)));
}

TEST_F(RoomEventsTest, ASoldOutDrawOfAnItemAlreadyAtZeroDoesNothing) {
  Player().m_StudyAmount.clear();
  Player().m_StudyAmount["Newspaper"] = 0;
  ForceEvent(RoomEvent::StudyAmountReduce);
  OpenRoomAndSettle();
  EXPECT_TRUE(LogHas("amount = 0"));
  EXPECT_FALSE(StoredRecord().has_value());
  EXPECT_TRUE(ShownMessage().empty());
}

TEST_F(RoomEventsTest, AFollowerAtLevelOneWithNoValueLeaves) {
  // Leaving takes both level 1 and a value of 0. OldMan fails on the value and YoungMan on the
  // level, so OldWoman is the one candidate and the random choice is settled.
  AddFollower("OldMan", 1, 2.0f);
  AddFollower("OldWoman", 1, 0.0f);
  AddFollower("YoungMan", 2, 0.0f);
  ForceEvent(RoomEvent::FollowerLeave);
  OpenRoomAndSettle();
  EXPECT_EQ(Player().GetFollowerNumber("OldWoman"), 0);
  EXPECT_EQ(Player().GetFollowerNumber("OldMan"), 1) << "a follower with some faith stays";
  EXPECT_EQ(Player().GetFollowerNumber("YoungMan"), 1) << "and so does one above level 1";
  ASSERT_TRUE(StoredRecord().has_value());
  EXPECT_EQ((*StoredRecord())["m_FollowerArray"].size(), 2u);
  EXPECT_FALSE(Active("UIRoot/Room/RoomRegion/Background/FollowerIdolParent/OldWoman")) << "idols refreshed";
  EXPECT_TRUE(Active("UIRoot/Room/RoomRegion/Background/FollowerIdolParent/OldMan"));
  EXPECT_EQ(ShownMessage(), ReplacePlaceholder(Text("Room.Message.FollowerLeave"), "(prefab)",
                                               Text("CustomerDisplayName.OldWoman")));
}

TEST_F(RoomEventsTest, NoFollowerLeavesWhenNoneIsNew) {
  AddFollower("OldMan", 1, 1.0f);
  ForceEvent(RoomEvent::FollowerLeave);
  OpenRoomAndSettle();
  // The log line shows that the event did come and found nobody, which the unchanged record alone
  // could not tell from no event at all.
  EXPECT_TRUE(LogHas("candidateFollowers.Count <= 0"));
  EXPECT_EQ(Player().GetFollowerNumber("OldMan"), 1);
  EXPECT_FALSE(StoredRecord().has_value());
}

TEST_F(RoomEventsTest, TheTraderComesToTheRoom) {
  ForceEvent(RoomEvent::FollowerTraderComes);
  OpenRoom();
  // OpenRoom runs just the start frame. The merchant still being hidden shows that the event check
  // comes later than that.
  EXPECT_FALSE(Active(kMerchant));
  m_Harness.StepSeconds(2 * CONST_FadeSec);
  EXPECT_TRUE(Active(kMerchant));
  EXPECT_EQ(ShownMessage(), Text("Room.Message.FollwerTraderComes"));
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"down"});
}

TEST_F(RoomEventsTest, AQuietDayIsGoodNews) {
  ForceEvent(RoomEvent::NothingHappen);
  OpenRoomAndSettle();
  EXPECT_EQ(ShownMessage(), Text("Room.Message.NothingHappen"));
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"success"});
  EXPECT_FALSE(StoredRecord().has_value());
}

TEST_F(RoomEventsTest, BeforeTheTutorialIsOverNoEventComes) {
  // Overrides the passed tutorial that the fixture's SetUp stored. The money would cover the rent,
  // so the tutorial is the reason that nothing is taken.
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 2);
  Player().Money = 2000;
  ForceEvent(RoomEvent::PayRent);
  OpenRoomAndSettle();
  EXPECT_TRUE(LogHas("false == CheckIsOverTutorial"));
  EXPECT_EQ(Player().Money, 2000);
}

// The check waits while a panel is open, and draws once when the room is clear again.
TEST_F(RoomEventsTest, TheCheckWaitsForAClearRoomAndDrawsOnce) {
  Player().Money = 1500;
  ForceEvent(RoomEvent::PayRent);
  OpenRoom();
  // The door is pressed straight after the start frame, before the check has had time to run;
  // after a longer wait the rent would already be gone.
  PressAndSettle(CONST_DoorPath);
  m_Harness.StepSeconds(5.0f);
  EXPECT_EQ(Player().Money, 1500) << "not while the travel panel is open";
  PressAndSettle(CONST_TravelClosePath);
  m_Harness.StepSeconds(1.5f);
  EXPECT_EQ(Player().Money, 1480);
  m_Harness.StepSeconds(5.0f);
  // The event is still forced, so a second check in these five seconds would bring the rent again
  // and leave 1460.
  EXPECT_EQ(Player().Money, 1480) << "one event a visit";
}

}  // namespace
}  // namespace zantho::test

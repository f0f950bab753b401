// The room's start: what it reads from the record and the store, and what it shows.

#include "tests/room/RoomFixture.h"

namespace zantho::test {
namespace {

using RoomSceneTest = RoomFixture;

TEST_F(RoomSceneTest, StartShowsTheMoneyReadsTheTutorialStepAndClearsTheVisitFlag) {
  Player().Money = 1234;
  Player().VisitedSoapBox = true;
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 2);
  OpenRoom();
  EXPECT_EQ(LabelText("UIRoot/Room/RoomRegion/TopZone/MoneyBackground/MoneyValue"), "1234");
  EXPECT_EQ(Room()->TutorialStatus(), 2);
  EXPECT_FALSE(Room()->CheckIsOverTutorial());
  EXPECT_FALSE(Player().VisitedSoapBox) << "the visit flag is cleared in memory once the start has read it";
}

TEST_F(RoomSceneTest, UpdateMoneyWritesTheRecordAndTheLabel) {
  PassTutorial();
  OpenRoom();
  EXPECT_TRUE(Room()->CheckIsOverTutorial());
  Room()->UpdateMoney(77);
  EXPECT_EQ(Player().Money, 77);
  EXPECT_EQ(LabelText("UIRoot/Room/RoomRegion/TopZone/MoneyBackground/MoneyValue"), "77");
}

}  // namespace
}  // namespace zantho::test

// The mini-game played from outside, as a player's finger would: its count-down, banner and
// end button at their times, and the way out; the street's first return, which goes
// straight to the room; and two sessions in one run, the second return passing through the
// mini-game on to the room.

#include "tests/app/ScriptFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace zantho::test {
namespace {

using CrossPromoBinaryTest = ScriptFixture;

// The line `print` writes for the object at `path` begins so.
std::string Shown(const std::string& path, bool active) {
  return "ui UIRoot/" + path + " active=" + (active ? "1" : "0");
}

TEST_F(CrossPromoBinaryTest, TheCountDownTheBannerAndTheEndButtonComeAtTheirTimes) {
  Seed({{"Language", std::string("English")}, {"IsPassedFirstBattle", -1}});
  const GameRun run = Play(
      "wait-scene TarnwickCrossAdvertisement\n"
      "wait 9\n"
      "print CountDownLabel\n"
      "print EndButton\n"
      "buttons\n"
      "wait 2.5\n"  // 11.5 s: the banner is in
      "print CountDownLabel\n"
      "print Description\n"
      "buttons\n"
      "wait 14\n"  // 25.5 s: the player may leave
      "print CountDownLabel\n"
      "print EndButton\n"
      "wait 4\n"  // 29.5 s: won
      "print Description\n"
      "press EndButton\n"
      "wait-scene Loading 2\n"
      "wait-scene Download 5\n",
      "--scene TarnwickCrossAdvertisement");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string& out = run.output;
  const std::size_t early = out.find(Shown("CountDownLabel", false));
  ASSERT_NE(early, std::string::npos) << out;
  const std::size_t noEnd = out.find(Shown("EndButton", false), early);
  ASSERT_NE(noEnd, std::string::npos) << out;
  // Before the banner only the play is there to tap.
  const std::size_t firstButtons = out.find("button ", noEnd);
  const std::size_t banner = out.find(Shown("CountDownLabel", true) + " alpha=1 text=\"18\"", noEnd);
  ASSERT_NE(banner, std::string::npos) << out;
  const std::string before = out.substr(firstButtons, banner - firstButtons);
  EXPECT_NE(before.find("button UIRoot/GamePanel/GiveShockElephantButton\n"), std::string::npos) << before;
  EXPECT_EQ(before.find("StoreButton"), std::string::npos) << before;
  EXPECT_NE(out.find("text=\"Like it? Try the full game!\"", banner), std::string::npos) << out;
  const std::size_t stores = out.find("button UIRoot/AdvertisementPanel/IosStoreButton\n", banner);
  EXPECT_NE(stores, std::string::npos) << out;
  EXPECT_NE(out.find("button UIRoot/AdvertisementPanel/AndroidStoreButton\n", banner), std::string::npos)
      << out;
  const std::size_t back = out.find(Shown("EndButton", true), banner);
  ASSERT_NE(back, std::string::npos) << out;
  EXPECT_NE(out.find(Shown("CountDownLabel", false), banner), std::string::npos) << out;
  EXPECT_NE(out.find("text=\"Well played! The tug of war is over.\"", back), std::string::npos) << out;
  // Opened on its own, nobody set where it leads: the start-up scene.
  const std::size_t loading = run.errors.find("scene: Loading");
  ASSERT_NE(loading, std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("scene: Download", loading), std::string::npos) << run.errors;
}

TEST_F(CrossPromoBinaryTest, TheStreetsFirstReturnGoesStraightToTheRoom) {
  Seed({{"IsPassedFirstBattle", -1}});
  const GameRun run = Play(
      "wait-scene SoapBox\n"
      "autoplay\n"
      "wait-scene Loading 5\n"
      "wait-scene Room 5\n",
      "--scene SoapBox");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors.find("scene: TarnwickCrossAdvertisement"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("scene: Room"), std::string::npos) << run.errors;
}

TEST_F(CrossPromoBinaryTest, TheSecondReturnOfARunPassesThroughTheMiniGameToTheRoom) {
  Seed({{"IsPassedFirstBattle", -1}, {"IsShowSoapBoxIntroduction", -1}});
  const GameRun run = Play(
      "wait-scene SoapBox\n"
      "autoplay\n"
      "wait-scene Room 10\n"
      "wait 1\n"
      "press EventMessagePanel/Background/CloseButton\n"  // the session's points raised the line limit
      "wait 1\n"
      "press DoorDummy\n"
      "wait 0.5\n"
      "slider SpendBar 0\n"
      "press GoToSoapBoxConfirmPanel/Background/ConfirmButton\n"
      "wait-scene SoapBox 20\n"
      "autoplay\n"
      "wait-scene TarnwickCrossAdvertisement 10\n"
      "wait 26\n"
      "press EndButton\n"
      "wait-scene Room 10\n",
      "--scene SoapBox");
  ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
  const std::size_t first = run.errors.find("scene: Room");
  const std::size_t game = run.errors.find("scene: TarnwickCrossAdvertisement");
  ASSERT_NE(first, std::string::npos) << run.errors;
  ASSERT_NE(game, std::string::npos) << run.errors;
  EXPECT_LT(first, game) << "the first return goes straight to the room";
  EXPECT_NE(run.errors.find("scene: Room", game), std::string::npos) << "and the mini-game leads on to it";
}

}  // namespace
}  // namespace zantho::test

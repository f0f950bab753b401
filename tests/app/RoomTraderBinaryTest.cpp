// The trader played from outside: a returning player with five old men meets the trader
// (brought by the developer's `call` step until the room's events bring him), taps him,
// confirms the offer, and finds the trade in the stored record before the game quits.

#include "platform/services/Json.h"
#include "tests/app/ScriptFixture.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace zantho::test {
namespace {

using RoomTraderBinaryTest = ScriptFixture;

TEST_F(RoomTraderBinaryTest, FiveOldMenAreTradedForTwoOldWomenAndTheTradeIsStoredAtOnce) {
  Seed({{"IsPassedFirstBattle", -1},
        {"Language", std::string("English")},
        {"PlayerData",
         std::string(R"({"Money":300,"m_FollowerArray":[)"
                     R"({"Prefab":"OldMan","ReligionLevel":2,"ID":1,"FollowerName":"A"},)"
                     R"({"Prefab":"OldMan","ReligionLevel":1,"ID":2,"FollowerName":"B"},)"
                     R"({"Prefab":"OldMan","ReligionLevel":4,"ID":3,"FollowerName":"C"},)"
                     R"({"Prefab":"OldMan","ReligionLevel":1,"ID":4,"FollowerName":"D"},)"
                     R"({"Prefab":"OldMan","ReligionLevel":3,"ID":5,"FollowerName":"E"},)"
                     R"({"Prefab":"YoungMan","ReligionLevel":1,"ID":6,"FollowerName":"F"}]})")}});
  const GameRun run = Play(
      "wait-scene Room\n"
      "print FollowerMarketMerchant\n"
      "call UIRoot/RoomManager ShowFollowerMarketMerchant\n"
      "press FollowerMarketMerchant\n"
      "wait 0.5\n"
      "print TradeFrame/SourceNumber\n"
      "print TradeFrame/TargetNumber\n"
      "press FollowerMarketTradePanel/Background/ConfirmButton\n"
      "wait 0.5\n"
      "print FollowerMarketMerchant\n"
      "store PlayerData\n",
      "--scene Room");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(CountOf(run.output, "ui UIRoot/Room/RoomRegion/Background/FollowerMarketMerchant active=0"), 2)
      << "hidden as laid out, and again after the trade: " << run.output;
  EXPECT_TRUE(
      std::regex_search(run.output, std::regex("ui UIRoot/FollowerMarketTradePanel/Background/TradeFrame/"
                                               "SourceNumber active=1 alpha=1 text=\"5\"")))
      << "the panel proposes all five: " << run.output;
  EXPECT_TRUE(
      std::regex_search(run.output, std::regex("ui UIRoot/FollowerMarketTradePanel/Background/TradeFrame/"
                                               "TargetNumber active=1 alpha=1 text=\"2\"")))
      << run.output;

  // The store as it was before the game's own save at the end.
  std::smatch stored;
  ASSERT_TRUE(std::regex_search(run.output, stored, std::regex("store PlayerData=(.+)\n"))) << run.output;
  const auto record = platform::ParseJson(stored[1].str());
  ASSERT_TRUE(record) << stored[1];
  int oldMen = 0;
  int oldWomen = 0;
  for (const platform::Json& follower : (*record)["m_FollowerArray"]) {
    oldMen += follower["Prefab"] == "OldMan" ? 1 : 0;
    if (follower["Prefab"] != "OldWoman") continue;
    ++oldWomen;
    EXPECT_EQ(follower["ReligionLevel"], 1);
    EXPECT_GT(follower["ID"].get<int>(), 6) << "a new number";
    EXPECT_FALSE(follower["FollowerName"].get<std::string>().empty());
  }
  EXPECT_EQ(oldMen, 0);
  EXPECT_EQ(oldWomen, 2);
  EXPECT_EQ(Stored("PlayerData"), stored[1].str()) << "nothing changed the record after the trade";
}

}  // namespace
}  // namespace zantho::test

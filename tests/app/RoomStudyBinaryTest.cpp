// The study at the desk played from outside, as a player's finger would: two purchases
// on a returning player's data folder, and the record as it reached the disk.

#include "tests/app/ScriptFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace zantho::test {
namespace {

using RoomStudyBinaryTest = ScriptFixture;

// The game runs once over a seeded folder, and the result is checked twice: in the text the script
// printed, and in the record read back after the game has ended. The money ties both together:
// 1000 - 40 - 44 = 916.
TEST_F(RoomStudyBinaryTest, TwoPurchasesAtRisingPricesAreStored) {
  // Three newspapers leave one after two purchases, so the count is seen to fall without reaching
  // zero. The diaries are never bought and must keep their 2.
  Seed({{"IsPassedFirstBattle", -1},
        {"Language", std::string("English")},
        {"PlayerData", std::string(R"({"Money":1000,"SavedStudyAmount":[{"Key":"Newspaper","Number":3},)"
                                   R"({"Key":"Diary","Number":2}]})")}});
  // Newspaper is pressed only once. After the upgrade panel is closed, the second description and
  // purchase rely on the item still being selected.
  const GameRun run = Play(
      "wait-scene Room\n"
      "press Computer\n"
      "wait 0.5\n"
      "press StudyItemListGrid/Newspaper\n"
      "print StudyConfirmItemsParent/Description\n"
      "press StudyBuyButton\n"
      "wait 0.5\n"
      "press UpgradePanel/ConfirmRegion/CloseButton\n"
      "wait 0.5\n"
      "print StudyConfirmItemsParent/Description\n"
      "press StudyBuyButton\n"
      "wait 0.5\n"
      "print UpgradePanel/DataRegion/DataValue\n"
      "press UpgradePanel/ConfirmRegion/CloseButton\n"
      "wait 0.5\n"
      "print StudyItemListGrid/Newspaper/Number\n"
      "print MoneyValue\n",
      "--scene Room");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("text=\"Buy Newspaper for 40?\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("text=\"Buy Newspaper for 44?\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("DataRegion/DataValue active=1 alpha=1 text=\"2\""), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Newspaper/Number active=1 alpha=1 text=\"1\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("MoneyValue active=1 alpha=1 text=\"916\""), std::string::npos) << run.output;

  const std::string stored = Stored("PlayerData");
  // The stored value keeps its fraction, while the panel above showed a plain 2. The closing comma
  // stops a longer number such as 2.15 from matching.
  EXPECT_NE(stored.find("\"Reaction\":2.1,"), std::string::npos) << stored;
  EXPECT_NE(stored.find("\"Money\":916,"), std::string::npos) << stored;
  EXPECT_NE(stored.find(R"("SavedStudyAmount":[{"Key":"Newspaper","Number":1},{"Key":"Diary","Number":2}])"),
            std::string::npos)
      << stored;
  // Keys and Values are parallel arrays, and the count is stored as a string, so two purchases
  // read "2" in quotes.
  EXPECT_NE(
      stored.find(R"("m_PlayerDataAchievement":{"Keys":["StudyItemBuyTimesNewspaper"],"Values":["2"]})"),
      std::string::npos)
      << stored;
}

}  // namespace
}  // namespace zantho::test

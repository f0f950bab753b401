// The room's configuration played from outside: the language picked there shows at once
// and is what the next run of the game starts in.

#include "tests/app/ScriptFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace zantho::test {
namespace {

using RoomWorldBinaryTest = ScriptFixture;

// Both runs go in through the title instead of opening the room directly, and end with the
// configuration panel open.
constexpr const char* CONST_ToRoom =
    "wait-scene Title\n"
    "press StartButton\n"
    "wait-scene Room 10\n"
    "press ConfigButton\n"
    "wait 0.5\n";

TEST_F(RoomWorldBinaryTest, TheLanguagePickedInTheRoomShowsAtOnceAndAfterARestart) {
  // Starting in Chinese makes the switch visible. The finished tutorial lets the start button lead
  // to the room.
  Seed({{"IsPassedFirstBattle", -1}, {"Language", std::string("TraditionalChinese")}});
  const GameRun first = Play(std::string(CONST_ToRoom) +
                             "print UIRoot/SystemConfigPanel/Background/Title\n"
                             "press UIRoot/SystemConfigPanel/ScrollView/Grid/Language/Options/English\n"
                             "wait 0.2\n"
                             "print UIRoot/SystemConfigPanel/Background/Title\n"
                             "print UIRoot/SystemConfigPanel/ScrollView/Grid/Dictionary/Button/Label\n"
                             "store Language\n");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  // The search for "Settings" starts where the Chinese title was found, so it proves the order:
  // Chinese before the press, English after it.
  const std::size_t chinese = first.output.find("text=\"設定\"");
  ASSERT_NE(chinese, std::string::npos) << first.output;
  EXPECT_NE(first.output.find("text=\"Settings\"", chinese), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("text=\"Strategy dictionary\""), std::string::npos) << first.output;
  // The choice is in the store while the first game is still running.
  EXPECT_NE(first.output.find("store Language=English\n"), std::string::npos) << first.output;

  // Nothing is seeded again, so this run starts from the folder the first one left. Its title must
  // be English from the first print, with no Chinese title anywhere in the output.
  const GameRun second = Play(std::string(CONST_ToRoom) +
                              "print UIRoot/SystemConfigPanel/Background/Title\n"
                              "press UIRoot/SystemConfigPanel/ScrollView/Grid/Dictionary/Button\n"
                              "wait 0.5\n"
                              "print UIRoot/StrategyDictionaryPanel/Background/RangeText\n");
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_NE(second.output.find("text=\"Settings\""), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("text=\"設定\""), std::string::npos) << second.output;
  // Opening the dictionary shows that the panel still works after the restart, with its range text
  // filled in.
  EXPECT_NE(second.output.find("text=\"1~10/300\""), std::string::npos) << second.output;
}

}  // namespace
}  // namespace zantho::test

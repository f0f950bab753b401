// How a script's lines are read.

#include "app/script/ScriptFile.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

TEST(ScriptFileTest, EachStepTakesItsWords) {
  std::optional<ScriptError> error;
  const std::vector<ScriptStep> steps = ScriptFile::Parse(
      "# a comment line\n"
      "\n"
      "wait-scene Room\n"
      "wait-scene Loading 5   # with a comment\n"
      "wait 1.5\n"
      "press Room/RoomRegion/ButtomZone/Grid/GoToConsult\n"
      "hold Title/Skip Button 1\n"
      "slider Travel/Fare 0.5\n"
      "type Upload/Field hello there,#1 # a comment\n"
      "back\n"
      "store CalanderShift\n"
      "screenshot /tmp/room shot.png\n"
      "call UIRoot/Room Manager ShowFollowerMarketMerchant\n",
      error);
  ASSERT_FALSE(error) << error->reason;
  ASSERT_EQ(steps.size(), 11u);
  EXPECT_EQ(steps[0].verb, ScriptVerb::WaitScene);
  EXPECT_EQ(steps[0].target, "Room");
  // With no number after the scene name, the wait falls back to the default.
  EXPECT_EQ(steps[0].number, ScriptFile::CONST_DefaultSceneWaitSec);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].number, 5.0f);
  EXPECT_EQ(steps[2].number, 1.5f);
  EXPECT_EQ(steps[3].target, "Room/RoomRegion/ButtomZone/Grid/GoToConsult");
  // Targets may contain spaces: for hold, the last word is the number and everything before it is
  // the target.
  EXPECT_EQ(steps[4].target, "Title/Skip Button");
  EXPECT_EQ(steps[4].number, 1.0f);
  EXPECT_EQ(steps[5].number, 0.5f);
  EXPECT_EQ(steps[6].target, "Upload/Field");
  // A # inside a word belongs to the text. The one after a space starts a comment, and that space
  // is dropped too.
  EXPECT_EQ(steps[6].text, "hello there,#1");
  EXPECT_EQ(steps[7].verb, ScriptVerb::Back);
  EXPECT_EQ(steps[8].target, "CalanderShift");
  EXPECT_EQ(steps[9].target, "/tmp/room shot.png");
  EXPECT_EQ(steps[9].line, 12);
  EXPECT_EQ(steps[10].verb, ScriptVerb::Call);
  // For call the last word is the method, so the target keeps its space.
  EXPECT_EQ(steps[10].target, "UIRoot/Room Manager");
  EXPECT_EQ(steps[10].text, "ShowFollowerMarketMerchant");
}

// Each case holds a single bad line, and the whole script is refused for it: "wait 1" before
// "jump" is valid, yet no step is returned. The number 1e99 is too large for a float and is
// refused like a word.
TEST(ScriptFileTest, TheFirstBadLineIsReportedAndNothingRuns) {
  const struct {
    const char* text;
    int line;
    const char* reason;
  } cases[] = {
      {"wait 1\njump\n", 2, "unknown step \"jump\""},
      {"wait -1\n", 1, "wait needs a number of seconds"},
      {"wait 1e99\n", 1, "wait needs a number of seconds"},
      {"press\n", 1, "press needs what it acts on"},
      {"back now\n", 1, "back takes nothing after it"},
      {"slider Bar\n", 1, "slider needs a target and then a number"},
      {"hold Button -2\n", 1, "hold cannot hold for negative seconds"},
      {"wait-scene Room soon\n", 1, "wait-scene takes a number of seconds after the scene name"},
      {"type\n", 1, "type needs a target and then the text"},
      {"call UIRoot/RoomManager\n", 1, "call needs a target and then a method"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<ScriptError> error;
    EXPECT_TRUE(ScriptFile::Parse(c.text, error).empty());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(error->reason, c.reason);
  }
  std::optional<ScriptError> error;
  ScriptFile::Read("/no/such/script", error);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->line, 0);
}

}  // namespace
}  // namespace zantho

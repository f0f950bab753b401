// A new player's way into the game, played from outside as a finger taps: the title's start
// leads straight to the questionnaire, two right answers bring the netizen texts, the
// tutorial plays, its end passes through story 1, and the way on leads to the room (the
// title until the room is built). Nothing of the tutorial's show reaches the saved record.

#include "TutorialTaps.h"

#include "platform/services/Json.h"
#include "tests/app/ScriptFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zantho::test {
namespace {

using NewPlayerBinaryTest = ScriptFixture;

// The scenes the log names, in the order they opened.
std::vector<std::string> OpenedScenes(const std::string& log) {
  std::vector<std::string> scenes;
  const std::string mark = "[info] scene: ";
  for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
    const std::size_t start = at + mark.size();
    scenes.push_back(log.substr(start, log.find('\n', start) - start));
  }
  return scenes;
}

TEST_F(NewPlayerBinaryTest, TitleQuestionsTutorialStoryAndOn) {
  const std::string script = std::string(
                                 "wait-scene Title\n"
                                 "press StartButton\n"
                                 "wait-scene Questions 5\n"
                                 "wait 0.5\n"
                                 "press StoryPanel\npress StoryPanel\npress StoryPanel\npress StoryPanel\n"
                                 "wait 3.5\n"
                                 "press Grid/2\n"
                                 "wait 3.5\n"
                                 "press Grid/3\n"
                                 "wait 1\n"
                                 "press StartTutorialButton\n"
                                 "wait-scene Tutorial 10\n") +
                             CONST_TutorialTaps +
                             "press ContinueButton\n"
                             "wait-scene Story 10\n"
                             "wait 0.5\n"
                             "press StoryPanel\npress StoryPanel\npress StoryPanel\npress StoryPanel\n"
                             "press StoryPanel\n"
                             "wait-scene Room 10\n"
                             "store NetizenLanguage\n"
                             "store Language\n"
                             "record\n";
  const GameRun run = Play(script);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(OpenedScenes(run.errors),
            (std::vector<std::string>{"Entry", "Download", "Title", "Questions", "Loading", "Tutorial",
                                      "Loading", "Story", "Loading", "Room"}))
      << run.errors;
  EXPECT_NE(run.output.find("store NetizenLanguage=1\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("store Language=TraditionalChineseNetizen\n"), std::string::npos);
  const std::size_t record = run.output.find("record ");
  ASSERT_NE(record, std::string::npos);
  const auto live =
      platform::ParseJson(run.output.substr(record + 7, run.output.find('\n', record) - record - 7));
  ASSERT_TRUE(live);
  EXPECT_EQ((*live)["Money"], 0) << "the tutorial's 1000 are a show";
  EXPECT_TRUE((*live)["m_FollowerArray"].empty());
}

}  // namespace
}  // namespace zantho::test

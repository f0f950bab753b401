// The title and the loading scene played from outside, as a player's finger would: a new
// player's start, a returning player's way through the loading scene, the title's own
// controls, and the loading scene opened with nothing asked for.

#include "tests/app/ScriptFixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace zantho::test {
namespace {

using TitleFlowBinaryTest = ScriptFixture;

// Lets a test choose its expected destination by what is packaged. With ZANTHO_RESOURCES unset the
// answer is false, as for a missing scene file.
bool SceneInTheBuild(const std::string& name) {
  const char* resources = std::getenv("ZANTHO_RESOURCES");
  return resources != nullptr &&
         std::filesystem::exists(std::filesystem::path(resources) / "scenes" / (name + ".scene.json"));
}

// Nothing is seeded, so IsPassedFirstBattle is absent from the store; that absence is what makes
// the player new. Opened scenes are read from the error stream and step results from the output.
TEST_F(TitleFlowBinaryTest, ANewPlayersStartOpensTheQuestionnaireDirectly) {
  const GameRun run = Play(
      "wait-scene Title\n"
      "press StartButton\n"
      "wait-scene Questions 5\n"
      "store IsPassedFirstBattle\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_NE(run.errors.find("scene: Questions"), std::string::npos) << run.errors;
  // Waiting for Questions alone would also pass if the loading scene came in between, so its
  // absence is checked separately.
  EXPECT_EQ(run.errors.find("scene: Loading"), std::string::npos)
      << "a new player's start is direct: " << run.errors;
  EXPECT_NE(run.output.find("store IsPassedFirstBattle=\n"), std::string::npos) << run.output;
}

// The seeded -1 marks the first battle as passed, which sends the same button through Loading.
// Without a Room scene in the build, the loading scene is expected to fall back to Title, so the
// last wait follows SceneInTheBuild.
TEST_F(TitleFlowBinaryTest, AReturningPlayersStartShowsATipOnTheWayToTheRoom) {
  Seed({{"IsPassedFirstBattle", -1}, {"Language", std::string("English")}});
  const GameRun run = Play(
      "wait-scene Title\n"
      "press StartButton\n"
      "wait-scene Loading\n"
      "print Tip\n"
      "wait-scene " +
      std::string(SceneInTheBuild("Room") ? "Room" : "Title") + " 5\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::smatch tip;
  ASSERT_TRUE(std::regex_search(run.output, tip,
                                std::regex("ui UIRoot/Interface/Tip active=1 alpha=1 text=\"(.+)\"")))
      << run.output;
  // A tip still showing "(value)" would mean that its number was never filled in.
  EXPECT_EQ(tip[1].str().find("(value)"), std::string::npos) << tip[1];
  const std::size_t loading = run.errors.find("scene: Loading");
  ASSERT_NE(loading, std::string::npos) << run.errors;
  if (!SceneInTheBuild("Room")) {
    // Both searches start at the Loading entry. The game began on Title, so a search from the top
    // would find that first opening and prove nothing about the fallback.
    EXPECT_NE(run.errors.find("LoadingSetting: the scene \"Room\" is not in this build", loading),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("scene: Title", loading), std::string::npos) << run.errors;
  }
}

// One run covers both controls, in order: a 0.5 second hold that must not skip, a 1.2 second hold
// that must, then the deletion with its confirmation. The three prints of IsPassedFirstBattle
// should therefore read empty, -1, empty.
TEST_F(TitleFlowBinaryTest, TheTitlesSkipAndDeleteWorkUnderAFinger) {
  Seed({{"PlayerData", std::string(R"({"Money":700})")}});
  const GameRun run = Play(
      "wait-scene Title\n"
      "hold SkipTutorialButton 0.5\n"
      "store IsPassedFirstBattle\n"
      "hold SkipTutorialButton 1.2\n"
      "store IsPassedFirstBattle\n"
      "store IsShowSoapBoxIntroduction\n"
      "press DeleteDataButton\n"
      "wait 0.5\n"
      "press ConfirmButton\n"
      "wait 0.5\n"
      "store IsPassedFirstBattle\n"
      "store PlayerData\n"
      "record\n"
      "buttons\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::size_t skipped = run.output.find("store IsPassedFirstBattle=-1\n");
  ASSERT_NE(skipped, std::string::npos) << run.output;
  // The empty print of the short hold must come before the -1. If it is missing, find gives npos,
  // the largest value, and the comparison fails as well.
  EXPECT_LT(run.output.find("store IsPassedFirstBattle=\n"), skipped)
      << "a short hold skipped: " << run.output;
  EXPECT_NE(run.output.find("store IsShowSoapBoxIntroduction=-1\n"), std::string::npos) << run.output;
  // Searching from the skip onwards passes over the short hold's empty print and finds the one
  // made after the deletion.
  EXPECT_NE(run.output.find("store IsPassedFirstBattle=\n", skipped), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("store PlayerData=\n", skipped), std::string::npos) << run.output;
  // The record was seeded with 700, so 0 shows that the deletion also replaced the record in
  // memory, not just the stored entry.
  EXPECT_NE(run.output.find("\"Money\":0,"), std::string::npos)
      << "the live record is a new one: " << run.output;
  EXPECT_EQ(CountOf(run.output, "button UIRoot/ConfirmPanel"), 0)
      << "the panel is hidden again: " << run.output;
  // Read from the data folder after the game has exited, so the deletion must have reached the
  // disk.
  EXPECT_TRUE(Stored("PlayerData").empty());
}

// Opened directly, neither scene has been told where to go next. Each must log the empty scene
// name and still reach the title within 5 seconds.
TEST_F(TitleFlowBinaryTest, TheLoadingAndStoryScenesWithNothingAskedForLeadToTheTitle) {
  for (const char* scene : {"Loading", "Story"}) {
    SCOPED_TRACE(scene);
    const GameRun run = Play("wait-scene Title 5\n", std::string("--scene ") + scene);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("string.Empty == sceneName"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("scene: Title"), std::string::npos) << run.errors;
  }
}

}  // namespace
}  // namespace zantho::test

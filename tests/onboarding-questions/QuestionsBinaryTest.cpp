// The questionnaire played through the game binary as a player's finger plays it: the story
// tapped through on its panel, both questions answered right, the flag and the netizen
// language stored, and the completion button leading on to the tutorial.

#include "platform/services/KeyValueStore.h"
#include "tests/app/GameProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zantho::test {
namespace {

TEST(QuestionsBinaryTest, BothRightAnswersGiveTheNetizenLanguageAndTheButtonLeadsOn) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("zantho-questions-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  // A new player's data folder as the title leaves it.
  ASSERT_TRUE(platform::KeyValueStore::OpenFile(dataDir / "prefs.sqlite3"));
  platform::KeyValueStore::Current().SetString("Language", "TraditionalChinese");
  ASSERT_TRUE(platform::KeyValueStore::Current().Save());
  platform::KeyValueStore::OpenInMemory();

  // Story 11 has four takes: each tap on the story panel shows the next, the fourth ends it.
  // The build may have no tutorial scene yet: the request then leads to the title.
  const char* resources = std::getenv("ZANTHO_RESOURCES");
  const bool hasTutorial = resources != nullptr && std::filesystem::exists(std::filesystem::path(resources) /
                                                                           "scenes/Tutorial.scene.json");
  const std::string next = hasTutorial ? "Tutorial" : "Title";
  const std::filesystem::path script = dataDir / "questions.script";
  std::ofstream(script) << "wait-scene Questions\n"
                           "wait 0.5\n"
                           "press StoryPanel\n"
                           "press StoryPanel\n"
                           "press StoryPanel\n"
                           "press StoryPanel\n"
                           "wait 3.5\n"
                           "press Grid/2\n"
                           "wait 3.5\n"
                           "press Grid/3\n"
                           "wait 1\n"
                           "store NetizenLanguage\n"
                           "store Language\n"
                           "press StartTutorialButton\n"
                           "wait-scene "
                        << next << " 10\n";
  const GameRun run = RunGame("--headless --offline --scene Questions --data-dir " + dataDir.string() +
                              " --script " + script.string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("store NetizenLanguage=1\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("store Language=TraditionalChineseNetizen\n"), std::string::npos) << run.output;
  if (!hasTutorial) {
    EXPECT_NE(run.errors.find("LoadingSetting: the scene \"Tutorial\" is not in this build"),
              std::string::npos)
        << run.errors;
  }
  EXPECT_NE(run.errors.find("scene: " + next), std::string::npos) << run.errors;

  ASSERT_TRUE(platform::KeyValueStore::OpenFile(dataDir / "prefs.sqlite3"));
  EXPECT_EQ(platform::KeyValueStore::Current().GetInt("NetizenLanguage"), 1);
  EXPECT_EQ(platform::KeyValueStore::Current().GetString("Language"), "TraditionalChineseNetizen");
  EXPECT_FALSE(platform::KeyValueStore::Current().HasKey("PlayerData"))
      << "the questionnaire wrote a player record";
  platform::KeyValueStore::OpenInMemory();
  std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace zantho::test

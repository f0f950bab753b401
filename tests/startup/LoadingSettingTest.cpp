#include "app/ComponentTypes.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Resources.h"
#include "startup/LoadingSetting.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zantho {
namespace {

// A resources folder of its own with bare "Loading", "Room", "SoapBox" and "Title" scenes, so the
// requests run against real scene files whatever the game's scenes hold.
class LoadingSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_OldRoot = platform::Resources::Root();
    m_Root = std::filesystem::temp_directory_path() / ("zantho-loading-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_Root / "scenes");
    for (const char* name : {"Loading", "Room", "SoapBox", "Title"}) {
      std::ofstream(m_Root / "scenes" / (std::string(name) + ".scene.json"))
          << R"({"objects": [{"name": ")" << name << R"(Root"}]})";
    }
    platform::Resources::SetRoot(m_Root);
    platform::SceneFile::ClearCache();
    ResetProcessState();
  }
  void TearDown() override {
    platform::Resources::SetRoot(m_OldRoot);
    platform::SceneFile::ClearCache();
    std::filesystem::remove_all(m_Root);
    ResetProcessState();
  }

  std::filesystem::path m_OldRoot;
  std::filesystem::path m_Root;
  platform::SceneHarness m_Harness;
};

TEST_F(LoadingSettingTest, ChangeBySceneNameRemembersTheTargetAndOpensLoading) {
  ASSERT_TRUE(m_Harness.LoadScene("Room"));
  LoadingSetting::ChangeSceneBySceneName("Soapbox");
  EXPECT_EQ(LoadingSetting::s_SceneName, "Soapbox");
  m_Harness.Step();
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Loading");
  EXPECT_EQ(platform::SceneManager::OpenScenes().size(), 1u);  // not additive: the room is closed
  // The loading scene then opens the target by name; both spellings reach one scene.
  ASSERT_TRUE(m_Harness.LoadScene(LoadingSetting::s_SceneName));
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "SoapBox");
}

TEST_F(LoadingSettingTest, ChangeSceneBeforeAnyRequestOpensLoadingWithAnEmptyTarget) {
  LoadingSetting::ChangeScene();
  m_Harness.Step();
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Loading");
  EXPECT_TRUE(LoadingSetting::s_SceneName.empty());
}

TEST_F(LoadingSettingTest, StoryIndexStaysUntilCleared) {
  EXPECT_EQ(LoadingSetting::s_PlayStoryIndex, -1);
  LoadingSetting::SetStoryIndex(2);
  LoadingSetting::ChangeSceneBySceneName("Room");
  m_Harness.Step();
  LoadingSetting::ChangeScene();  // the story scene going on to the target asked for before
  m_Harness.Step();
  EXPECT_EQ(LoadingSetting::s_PlayStoryIndex, 2);
  EXPECT_EQ(LoadingSetting::s_SceneName, "Room");
  LoadingSetting::ClearStoryIndex();
  EXPECT_EQ(LoadingSetting::s_PlayStoryIndex, -1);
}

// Without a loading scene (a test's own resources) the target opens at once; a target that
// is not there leads to the title with a warning instead of leaving the player where he was.
TEST_F(LoadingSettingTest, WithoutTheLoadingSceneTheTargetOpensDirectlyOrTheTitle) {
  std::filesystem::remove(m_Root / "scenes" / "Loading.scene.json");
  std::filesystem::remove(m_Root / "scenes" / "Room.scene.json");
  platform::SceneFile::ClearCache();
  ASSERT_TRUE(m_Harness.LoadScene("Title"));

  LoadingSetting::ChangeSceneBySceneName("Soapbox");
  m_Harness.Step();
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "SoapBox");

  LoadingSetting::ChangeSceneBySceneName("Room");
  m_Harness.Step();
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Title");
  EXPECT_TRUE(m_Harness.Log().Contains("LoadingSetting: the scene \"Room\" is not in this build"));
  EXPECT_TRUE(m_Harness.Log().Contains("LoadingSetting: opening Title instead"));
}

// With the loading scene every request passes through it, whatever it names: that scene
// decides what becomes of a target the build does not have (the title).
TEST_F(LoadingSettingTest, EveryRequestPassesThroughTheLoadingScene) {
  std::filesystem::remove(m_Root / "scenes" / "Room.scene.json");
  platform::SceneFile::ClearCache();
  ASSERT_TRUE(m_Harness.LoadScene("Title"));
  for (const char* target : {"Soapbox", "Room", ""}) {
    SCOPED_TRACE(target);
    LoadingSetting::ChangeSceneBySceneName(target);
    m_Harness.Step();
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Loading");
    EXPECT_EQ(LoadingSetting::s_SceneName, target);
  }
}

}  // namespace
}  // namespace zantho

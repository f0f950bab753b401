#pragma once
// Scene tests of the story scene and the questionnaire on a resources folder of their own:
// the shipped scene files, texts and (unless a test writes its own) story tables, beside bare
// "Room", "Title" and "Tutorial" scenes and no loading scene, so where a scene goes on to
// is seen directly whatever other scenes the build holds. Process state is reset in SetUp
// and TearDown, as the other scene fixtures do.

#include "app/ComponentTypes.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/widgets/Localization.h"
#include "startup/LoadingSetting.h"
#include "tests/data/Fixtures.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace zantho::test {

class SceneSandboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::KeyValueStore::OpenInMemory();
    platform::Localization::Reset();
    LoadingSetting::Reset();
    RegisterComponentTypes();
    for (const char* shipped :
         {"Localization.csv", "scenes/Story.scene.json", "scenes/Questions.scene.json", "scenes/Questions"})
      m_Resources.LinkShipped(shipped);
    for (const char* bare : {"Room", "Title", "Tutorial"}) {
      m_Resources.Write(std::string("scenes/") + bare + ".scene.json",
                        std::string(R"({"objects": [{"name": ")") + bare + R"(Root"}]})");
    }
    m_Resources.Use();
    platform::SceneFile::ClearCache();
  }
  void TearDown() override {
    m_Harness.reset();
    platform::SceneFile::ClearCache();
    platform::Localization::Reset();
    LoadingSetting::Reset();
    platform::KeyValueStore::OpenInMemory();
  }

  void UseShippedStoryTables() {
    m_Resources.LinkShipped("StoryTable.tsv");
    m_Resources.LinkShipped("TakeTable.tsv");
  }
  void WriteStoryTables(std::string_view stories, std::string_view takes) {
    m_Resources.Write("StoryTable.tsv", "StoryID\tStartTakeID\tEndTakeID\n" + std::string(stories));
    m_Resources.Write("TakeTable.tsv",
                      "TakeID\tPotraitLeft\tPotraitRight\tContentKey\n" + std::string(takes));
  }

  platform::SceneHarness& Harness() {
    if (!m_Harness) m_Harness = std::make_unique<platform::SceneHarness>();
    return *m_Harness;
  }
  bool Open(std::string_view scene) { return Harness().LoadScene(scene); }
  static std::string OpenScene() { return platform::SceneManager::ActiveSceneName(); }

  // A finger's tap anywhere: the pointer goes down in one frame and up in the next.
  void Tap() {
    Harness().SetPointerDown(true);
    Harness().SetPointerDown(false);
  }

  FixtureResources m_Resources;
  std::unique_ptr<platform::SceneHarness> m_Harness;
};

}  // namespace zantho::test

/*
 * Runs the loading component inside a real scene: a stored JSON record and a one-object scene file
 * are written first, then opening the scene must fill the shared player record.
 */
#include "platform/backends/headless/SceneHarness.h"
#include "progress/LoadPlayerData.h"
#include "progress/ProgressRegistration.h"
#include "tests/data/Fixtures.h"
#include "tests/progress/ProgressFixture.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

using LoadPlayerDataSceneTest = ProgressTest;

TEST_F(LoadPlayerDataSceneTest, TheSceneObjectLoadsTheStoredRecordWhenItsSceneOpens) {
  RegisterProgressComponents();
  FixtureResources resources;
  resources.Use();
  resources.Write("scenes/ProgressLoad.scene.json",
                  R"({"objects": [{"name": "PlayerData", "components": [{"type": "LoadPlayerData"}]}]})");
  platform::KeyValueStore::Current().SetString(
      "PlayerData", R"({"Money":321,"m_FollowerArray":[{"Prefab":"OldMan","ReligionLevel":2,"ID":11}]})");

  platform::SceneHarness harness;
  ASSERT_TRUE(harness.LoadScene("ProgressLoad"));
  EXPECT_NE(harness.Get<LoadPlayerData>("PlayerData"), nullptr);
  EXPECT_EQ(ZanthoStaticData::PlayerData().Money, 321);
  EXPECT_EQ(ZanthoStaticData::PlayerData().GetFollowerNumber("OldMan"), 1);
  // The highest stored ID is 11, so the next one to give out is 12.
  EXPECT_EQ(ZanthoStaticData::s_TempMaxFollowerID, 12);
  // Later frames must leave the loaded record as it is.
  harness.Step(2);
  EXPECT_EQ(ZanthoStaticData::PlayerData().Money, 321);
}

}  // namespace
}  // namespace zantho

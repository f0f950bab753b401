// The title screen as it stands until the room exists: the game's name and a start
// control that goes out to the street.

#include "app/ComponentTypes.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"

#include <gtest/gtest.h>
#include <strings.h>

namespace zantho {
namespace {

TEST(TitleSceneTest, ShowsTheGameInTheChosenLanguageAndStartsASession) {
  platform::SceneHarness harness;
  ResetProcessState();
  platform::KeyValueStore::Current().SetString("Language", "English");
  ASSERT_TRUE(harness.LoadScene("Title"));
  harness.Step();
  EXPECT_EQ(harness.Get<platform::Label>("UIRoot/GameName")->Text(), "Zantho: Street Preacher");
  EXPECT_EQ(harness.Get<platform::Label>("UIRoot/StartButton/Label")->Text(), "Start");
  ASSERT_TRUE(platform::Localization::SetLanguage("TraditionalChinese"));
  EXPECT_EQ(harness.Get<platform::Label>("UIRoot/GameName")->Text(), "街頭傳道者：讚托");

  ASSERT_TRUE(harness.Press("UIRoot/StartButton"));
  EXPECT_EQ(strcasecmp(platform::SceneManager::ActiveSceneName().c_str(), "SoapBox"), 0)
      << platform::SceneManager::ActiveSceneName();
  ResetProcessState();
}

}  // namespace
}  // namespace zantho

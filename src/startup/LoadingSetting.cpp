/*
 * Routes scene changes through the loading scene using static state. A request stores its target
 * in s_SceneName, and the loading scene is opened if its file exists. Otherwise the target is
 * checked by OpenableScene and opened directly, with the title as the fallback.
 */
#include "startup/LoadingSetting.h"

#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "startup/SceneNames.h"

namespace zantho {

void LoadingSetting::ChangeSceneBySceneName(std::string_view name) {
  s_SceneName = std::string(name);
  ChangeScene();
}

// The loading scene leads on to the target. A resources folder without it (a test's own)
// opens the target directly.
void LoadingSetting::ChangeScene() {
  if (platform::SceneFile::FindFile(CONST_SceneLoading)) {
    platform::SceneManager::LoadScene(CONST_SceneLoading, platform::LoadSceneMode::Single);
    return;
  }
  platform::SceneManager::LoadScene(OpenableScene(s_SceneName), platform::LoadSceneMode::Single);
}

std::string LoadingSetting::OpenableScene(std::string_view name) {
  if (name.empty()) {
    platform::Log::Error("string.Empty == sceneName");
  } else if (!platform::SceneFile::FindFile(name)) {
    platform::Log::Warning("LoadingSetting: the scene \"" + std::string(name) + "\" is not in this build");
  } else {
    return std::string(name);
  }
  // Both failures above end here, so the caller gets a name to open even for a bad request.
  platform::Log::Warning("LoadingSetting: opening " + std::string(CONST_SceneTitle) + " instead");
  return std::string(CONST_SceneTitle);
}

void LoadingSetting::Reset() {
  s_SceneName.clear();
  s_PlayStoryIndex = CONST_NoStory;
  s_CrossAdvertisementTarget.clear();
}

}  // namespace zantho

#include "startup/LoadingSetting.h"

#include "platform/core/SceneManager.h"
#include "startup/SceneNames.h"

namespace zantho {

void LoadingSetting::ChangeSceneBySceneName(std::string_view name) {
  s_SceneName = std::string(name);
  ChangeScene();
}

void LoadingSetting::ChangeScene() {
  platform::SceneManager::LoadScene(CONST_SceneLoading, platform::LoadSceneMode::Single);
}

void LoadingSetting::Reset() {
  s_SceneName.clear();
  s_PlayStoryIndex = CONST_NoStory;
}

}  // namespace zantho

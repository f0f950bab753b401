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

// A request never strands the player on a build that lacks some scenes: without the
// loading scene the target opens directly, and a missing target leads back to the title.
void LoadingSetting::ChangeScene() {
  if (platform::SceneFile::FindFile(CONST_SceneLoading)) {
    platform::SceneManager::LoadScene(CONST_SceneLoading, platform::LoadSceneMode::Single);
    return;
  }
  std::string_view next = s_SceneName;
  if (next.empty() || !platform::SceneFile::FindFile(next)) {
    platform::Log::Warning("LoadingSetting::ChangeScene() no scene \"" + s_SceneName + "\": opening " +
                           std::string(CONST_SceneTitle));
    next = CONST_SceneTitle;
  }
  platform::SceneManager::LoadScene(next, platform::LoadSceneMode::Single);
}

void LoadingSetting::Reset() {
  s_SceneName.clear();
  s_PlayStoryIndex = CONST_NoStory;
  s_CrossAdvertisementTarget.clear();
}

}  // namespace zantho

/*
 * Opens the scene held in m_SceneName, either on a click or through the method published by name.
 * Both paths end in LoadScene, which logs an error and stays put when no name is set.
 */
#include "startup/download/OnClickChangeScene.h"

#include "platform/core/Fields.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"

namespace zantho {

void OnClickChangeScene::LoadScene() {
  if (m_SceneName.empty()) {
    platform::Log::Error("OnClickChangeScene::LoadScene() string.Empty == m_SceneName");
    return;
  }
  platform::SceneManager::LoadScene(m_SceneName);
}

void OnClickChangeScene::Fields(platform::FieldVisitor& v) { v("m_SceneName", m_SceneName); }

void OnClickChangeScene::Methods(platform::MethodList& m) {
  m("LoadScene", [this] { LoadScene(); });
}

}  // namespace zantho

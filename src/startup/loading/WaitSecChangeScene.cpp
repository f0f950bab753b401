/*
 * Arms a deadline in Start and compares it with the game clock each frame; the first frame past it
 * opens the configured scene.
 */
#include "startup/loading/WaitSecChangeScene.h"

#include "platform/core/Fields.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"

namespace zantho {

void WaitSecChangeScene::Start() { m_NextTime = platform::GameClock::Time() + m_WaitSec; }

void WaitSecChangeScene::Update() {
  if (platform::GameClock::Time() <= m_NextTime) return;
  // Pushing the deadline out of reach first makes this a single shot, even if LoadScene returns
  // early on an empty name. The same value as the field's initial one keeps the timer idle until
  // Start.
  m_NextTime = std::numeric_limits<float>::max();
  LoadScene();
}

void WaitSecChangeScene::LoadScene() {
  if (m_SceneName.empty()) {
    platform::Log::Error("WaitSecChangeScene::LoadScene() string.Empty == m_SceneName");
    return;
  }
  platform::SceneManager::LoadScene(m_SceneName);
}

void WaitSecChangeScene::Fields(platform::FieldVisitor& v) {
  v("m_SceneName", m_SceneName);
  v("m_WaitSec", m_WaitSec);
}

void WaitSecChangeScene::Methods(platform::MethodList& m) {
  m("LoadScene", [this] { LoadScene(); });
}

}  // namespace zantho

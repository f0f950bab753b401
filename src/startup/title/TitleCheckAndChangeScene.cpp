/*
 * Chooses the scene after the title from one stored flag. Start looks up the scene-change control
 * on the same object, and CheckAndChangeScene needs it only for a new player, so a missing control
 * stops that path alone.
 */
#include "startup/title/TitleCheckAndChangeScene.h"

#include "data/ZanthoConstant.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"
#include "startup/download/OnClickChangeScene.h"

#include <string>

namespace zantho {

void TitleCheckAndChangeScene::Start() {
  m_ChangeScene.Reset(GetGameObject().GetComponent<OnClickChangeScene>());
}

void TitleCheckAndChangeScene::CheckAndChangeScene() {
  // Any nonzero value counts as passed, including the -1 that the hold-to-skip control stores.
  if (platform::KeyValueStore::Current().GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle) != 0) {
    LoadingSetting::ChangeSceneBySceneName(CONST_SceneRoom);
    return;
  }
  OnClickChangeScene* change = m_ChangeScene.Get();
  if (change == nullptr) {
    platform::Log::Error("TitleCheckAndChangeScene::CheckAndChangeScene() null == m_ChangeScene");
    return;
  }
  // The name goes in first, because LoadScene takes no argument.
  change->SetSceneName(std::string(CONST_SceneQuestions));
  change->LoadScene();
}

void TitleCheckAndChangeScene::Methods(platform::MethodList& m) {
  m("CheckAndChangeScene", [this] { CheckAndChangeScene(); });
}

}  // namespace zantho

#include "startup/download/InitializeChangeScene.h"

#include "bundles/ABFetcherLoaderBase.h"
#include "bundles/CheckABVariant.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/widgets/Localization.h"
#include "startup/SceneNames.h"
#include "ui/SoundSetting.h"

#include <string>

namespace zantho {

void InitializeChangeScene::Start() {
  // A saved language the table does not know (a save from another build, or damaged) would
  // show every text as its key and choose no bundle variant: it gives way to the default.
  const std::string saved =
      platform::KeyValueStore::Current().GetString(platform::Localization::CONST_PrefsKey);
  if (saved.empty() || !platform::Localization::SetLanguage(saved)) {
    platform::Localization::SetLanguage(platform::Localization::CONST_DefaultLanguage);
  }
  CheckABVariant::CheckVariantByKey(platform::Localization::Language());
  SoundSetting::ApplyStored();
  // The loader keeps its object across scenes by itself, so it outlives this scene.
  if (ABFetcherLoaderBase* loader = m_Loader.Get()) {
    ZanthoStaticData::SetABFetcher(loader);
  } else {
    platform::Log::Warning("InitializeChangeScene::Start() null == m_Loader");
  }
  platform::SceneManager::LoadScene(CONST_SceneDownload);
}

void InitializeChangeScene::Fields(platform::FieldVisitor& v) { v("m_Loader", m_Loader); }

}  // namespace zantho

/*
 * Lets a caller wait for something from a bundle by asking the manager for that bundle on each
 * step until it is in memory or has failed. Update does the work once and then answers false,
 * while IsDone also turns true on an error, so a failed bundle ends the wait too. The error text
 * is shared through the base class, which fetches it from the manager when needed and logs it on
 * first notice. The manifest operation additionally hands its parsed result back to the manager,
 * which other loads depend on.
 */
#include "bundles/BundleLoadOperation.h"

#include "bundles/BundleManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"

namespace zantho {

// The first error found is kept and the manager is not asked again. Text set by FailAtOnce or by a
// missing scene therefore takes precedence, and is logged here when IsDone is first called.
bool BundleLoadOperation::HasError(const std::string& bundle) {
  if (m_DownloadingError.empty()) {
    std::string error;
    BundleManager::GetLoadedBundle(bundle, error);
    m_DownloadingError = std::move(error);
  }
  if (m_DownloadingError.empty()) return false;
  if (!m_ErrorLogged) {
    m_ErrorLogged = true;
    platform::Log::Error(m_DownloadingError);
  }
  return true;
}

BundleLoadAssetOperation::BundleLoadAssetOperation(std::string bundle, std::string asset,
                                                   std::optional<platform::BundleAssetKind> type)
    : m_AssetBundleName(std::move(bundle)), m_AssetName(std::move(asset)), m_Type(type) {}

bool BundleLoadAssetOperation::Update() {
  if (m_Requested) return false;
  std::string error;
  const std::shared_ptr<LoadedBundle> bundle = BundleManager::GetLoadedBundle(m_AssetBundleName, error);
  if (bundle) {
    m_Asset = bundle->m_AssetBundle->LoadAsset(m_AssetName, m_Type);
    // Set even when LoadAsset gave nothing, so a missing asset ends the operation with a null
    // GetAsset() instead of waiting forever.
    m_Requested = true;
    return false;
  }
  // A failed bundle never comes: no need to look again.
  return error.empty();
}

bool BundleLoadAssetOperation::IsDone() { return m_Requested || HasError(m_AssetBundleName); }

BundleLoadManifestOperation::BundleLoadManifestOperation(std::string manifestBundle)
    : BundleLoadAssetOperation(std::move(manifestBundle),
                               std::string(platform::BundleManifest::CONST_AssetName),
                               platform::BundleAssetKind::Manifest) {}

bool BundleLoadManifestOperation::Update() {
  const bool again = BundleLoadAssetOperation::Update();
  // A manifest that is already held is kept; a second Initialize does not replace it.
  if (m_Requested && !BundleManager::IsManifestNotNull()) {
    if (const auto text = GetAsset<platform::TextAsset>()) {
      if (auto manifest = platform::BundleManifest::Parse(text->Text(), m_AssetBundleName)) {
        BundleManager::SetAssetBundleManifestObject(
            std::make_shared<const platform::BundleManifest>(std::move(*manifest)));
      }
    } else {
      platform::Log::Error("BundleLoadManifestOperation no manifest in the bundle " + m_AssetBundleName);
    }
  }
  return again;
}

BundleLoadSceneOperation::BundleLoadSceneOperation(std::string bundle, std::string scene, bool additive)
    : m_AssetBundleName(std::move(bundle)), m_LevelName(std::move(scene)), m_IsAdditive(additive) {}

BundleLoadSceneOperation::~BundleLoadSceneOperation() {
  // An id of 0 means no handler was added, as when the bundle failed or the scene was missing.
  if (m_SceneLoadedId != 0) platform::SceneManager::SceneLoaded().Remove(m_SceneLoadedId);
}

bool BundleLoadSceneOperation::Update() {
  if (m_Requested) return false;
  std::string error;
  const std::shared_ptr<LoadedBundle> bundle = BundleManager::GetLoadedBundle(m_AssetBundleName, error);
  if (!bundle) return error.empty();
  m_Requested = true;
  const auto scene = std::dynamic_pointer_cast<const platform::SceneDocumentAsset>(
      bundle->m_AssetBundle->LoadAsset(m_LevelName, platform::BundleAssetKind::Scene));
  if (!scene) {
    // With this text set, HasError answers true, so IsDone ends the wait and logs the message.
    m_DownloadingError = "There is no scene with name \"" + m_LevelName + "\" in " + m_AssetBundleName;
    return false;
  }
  // The handler holds a weak reference to the flag and not the operation itself, so a call after
  // the operation is gone does nothing.
  std::weak_ptr<bool> opened = m_Opened;
  // Added before the load is requested, so a scene that opens during that very call is still
  // noticed.
  m_SceneLoadedId = platform::SceneManager::SceneLoaded().Add(
      [opened, name = m_LevelName](platform::Scene& loaded, platform::LoadSceneMode) {
        if (auto flag = opened.lock(); flag && loaded.Name() == name) *flag = true;
      });
  platform::SceneManager::LoadSceneDocument(
      m_LevelName, scene->Document(),
      m_IsAdditive ? platform::LoadSceneMode::Additive : platform::LoadSceneMode::Single);
  return false;
}

bool BundleLoadSceneOperation::IsDone() {
  // An opened scene counts as done even if an error for its bundle is recorded later.
  if (*m_Opened) return true;
  return HasError(m_AssetBundleName);
}

bool ABOneBundleLoader::Update() {
  if (m_Bundle) return false;
  std::string error;
  m_Bundle = BundleManager::GetLoadedBundle(m_AssetBundleName, error);
  // Stepped again only while there is neither a bundle nor an error.
  return !m_Bundle && error.empty();
}

bool ABOneBundleLoader::IsDone() { return m_Bundle != nullptr || HasError(m_AssetBundleName); }

}  // namespace zantho

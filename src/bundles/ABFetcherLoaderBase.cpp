/*
 * Gets bundles, assets and scenes to callers, using memory first and the inherited loading
 * routines otherwise. Initialize passes the folder address to BundleManager and waits for the
 * manifest request; IsInitialized tells callers when they may go on. The CheckAndLoad routines
 * look the bundle up and answer either through a callback or through the loader's events. The
 * folder override and the "once received" flag are static, so all loaders share them, while the
 * manifest request belongs to one loader.
 */
#include "bundles/ABFetcherLoaderBase.h"

#include "bundles/BundleManager.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"

namespace zantho {

void ABFetcherLoaderBase::Fields(platform::FieldVisitor& v) {
  v("m_AssetbundleFolderURL", m_AssetbundleFolderURL);
}

void ABFetcherLoaderBase::OnCreate() {
  // The shared loader outlives the scene that made it. A child object is moved to the top in
  // Start instead: moving it now would disturb the walk over its siblings that is under way.
  if (GetGameObject().Parent() == nullptr) platform::GameObject::DontDestroyOnLoad(GetGameObject());
}

void ABFetcherLoaderBase::OnDestroy() {
  // Nobody may reach a destroyed fetcher through the registry.
  if (ZanthoStaticData::s_ABFetcher == this) ZanthoStaticData::s_ABFetcher = nullptr;
}

void ABFetcherLoaderBase::Start() {
  if (GetGameObject().Parent() != nullptr) platform::GameObject::DontDestroyOnLoad(GetGameObject());
}

// Initialize reads this when it runs, so an override must be set before then to count for that
// run.
const std::string& ABFetcherLoaderBase::AssetbundleFolderURL() const {
  return s_IsActiveOverrideBundleFolder ? s_OverrideBundleFolderURL : m_AssetbundleFolderURL;
}

void ABFetcherLoaderBase::ActiveOverrideBundleFolderURL(bool active, std::string url) {
  platform::Log::Warning("ActiveOverrideBundleFolderURL() _URL" + url);
  s_IsActiveOverrideBundleFolder = active;
  s_OverrideBundleFolderURL = std::move(url);
}

void ABFetcherLoaderBase::StartInitialize() { StartRoutine(Initialize()); }

// Three sources in order: a present manifest settles it; without a request of its own, the loader
// relies on the shared flag, so it counts as ready once another loader has finished; otherwise its
// own request decides.
bool ABFetcherLoaderBase::IsInitialized() const {
  if (BundleManager::IsManifestNotNull()) return true;
  if (!m_InitRequest) return s_OnceRequestReceived;
  return m_InitRequest->IsDone();
}

bool ABFetcherLoaderBase::IsManifestObjectNotNull() const { return BundleManager::IsManifestNotNull(); }

platform::Routine ABFetcherLoaderBase::Initialize() {
  BundleManager::SetSourceBundleURL(AssetbundleFolderURL());
  if (!IsInitialized()) {
    m_InitRequest = BundleManager::Initialize();
    // The local copy keeps the operation alive for this wait even if TryDestroyManager resets the
    // member meanwhile.
    const auto request = m_InitRequest;
    co_await platform::WaitFor(request);
  }
  s_OnceRequestReceived = true;
}

void ABFetcherLoaderBase::TryDestroyManager() {
  if (BundleManager::ManagerObject() == nullptr) return;
  // The flag, the request and the manifest are all cleared because IsInitialized consults each of
  // them; one left behind could make the next Initialize skip its request. Without a manager
  // object nothing is touched.
  s_OnceRequestReceived = false;
  m_InitRequest.reset();
  BundleManager::SetAssetBundleManifestObject(nullptr);
  BundleManager::DestroyManagerObject();
  platform::Log::Warning("TryDestroyManager");
}

platform::Routine ABFetcherLoaderBase::CheckAndLoadBundle_Delegate(std::string key) {
  std::string error;
  if (auto bundle = BundleManager::GetLoadedBundle(key, error)) {
    // There is no wait before this call, so the handler can run before the caller's StartRoutine
    // returns. Callers must have their own state set by then.
    bundleLoadHandler(key, std::move(bundle), nullptr);
    co_return;
  }
  co_await LoadOneBundle_Delegate(std::move(key));
}

platform::Routine ABFetcherLoaderBase::CheckAndLoadAsset_Callback(std::string bundle, std::string asset,
                                                                  AssetCallback callback) {
  std::string error;
  if (const auto loaded = BundleManager::GetLoadedBundle(bundle, error)) {
    // The local shared pointer holds the bundle record during the frame of waiting.
    co_await platform::WaitFrames(1);  // loading from memory still answers a frame later
    if (callback) callback(loaded->m_AssetBundle->LoadAsset(asset));
    co_return;
  }
  co_await LoadAssetAsync_Callback(std::move(bundle), std::move(asset), std::move(callback));
}

// Same loading, but the result goes to the subscribers of assetLoadHandler instead of one
// callback.
platform::Routine ABFetcherLoaderBase::CheckAndLoadAsset_Delegate(std::string bundle, std::string asset) {
  co_await CheckAndLoadAsset_Callback(
      std::move(bundle), std::move(asset),
      [this](std::shared_ptr<const platform::LoadedAsset> loaded) { assetLoadHandler(std::move(loaded)); });
}

platform::Routine ABFetcherLoaderBase::OpenLoadedLevel(std::shared_ptr<LoadedBundle> bundle,
                                                       std::string scene, bool additive) {
  const auto document = std::dynamic_pointer_cast<const platform::SceneDocumentAsset>(
      bundle->m_AssetBundle->LoadAsset(scene, platform::BundleAssetKind::Scene));
  // Without a scene document the routine ends here; waiting would never finish, as no load was
  // started.
  if (!document) {
    platform::Log::Error("CheckAndLoadLevel() no scene " + scene + " in " + bundle->m_Key);
    co_return;
  }
  auto opened = std::make_shared<bool>(false);
  // Subscribed before the load starts, so an event raised during LoadSceneDocument is not missed.
  // The name test keeps another scene that opens meanwhile from ending the wait.
  const platform::HandlerId id = platform::SceneManager::SceneLoaded().Add(
      *this, [opened, scene](platform::Scene& loaded, platform::LoadSceneMode) {
        if (loaded.Name() == scene) *opened = true;
      });
  platform::SceneManager::LoadSceneDocument(
      scene, document->Document(),
      additive ? platform::LoadSceneMode::Additive : platform::LoadSceneMode::Single);
  // A plain pointer in the wait: the local keeps the flag alive, and a closure holding a
  // shared pointer inside a co_await expression is destroyed twice by GCC 12.
  const bool* flag = opened.get();
  co_await platform::WaitUntil([flag] { return *flag; });
  // Removed once the wait is over, so repeated openings do not pile up handlers on the global
  // event.
  platform::SceneManager::SceneLoaded().Remove(id);
}

platform::Routine ABFetcherLoaderBase::CheckAndLoadLevel_Callback(std::string bundle, std::string scene,
                                                                  bool additive, LevelCallback callback) {
  std::string error;
  if (auto loaded = BundleManager::GetLoadedBundle(bundle, error)) {
    co_await OpenLoadedLevel(std::move(loaded), std::move(scene), additive);
    // Runs whenever OpenLoadedLevel returns, also when the bundle had no such scene: it signals
    // the end of the attempt, not its success.
    if (callback) callback();
    co_return;
  }
  co_await LoadLevelAsync_Callback(std::move(bundle), std::move(scene), additive, std::move(callback));
}

platform::Routine ABFetcherLoaderBase::CheckAndLoadLevel_Delegate(std::string bundle, std::string scene,
                                                                  bool additive) {
  co_await CheckAndLoadLevel_Callback(std::move(bundle), std::move(scene), additive,
                                      [this] { levelLoadHandler(); });
}

// These values outlive every loader object, so destroying a loader does not reset them.
void ABFetcherLoaderBase::ResetStatics() {
  s_IsActiveOverrideBundleFolder = false;
  s_OverrideBundleFolderURL.clear();
  s_OnceRequestReceived = false;
}

}  // namespace zantho

/*
 * Wraps the bundle manager's asynchronous operations in routines. Each request asks the manager
 * for an operation, reports through onError and ends if it gets none, and otherwise waits and then
 * notifies the caller. The delegate forms for assets and levels run the callback forms with a
 * lambda that raises the matching handler list.
 */
#include "bundles/LoaderExample.h"

#include "bundles/BundleManager.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"

namespace zantho {

// Added at construction, so a failed request is logged even when nobody else listens to onError.
LoaderExample::LoaderExample() {
  onError.Add([](const std::string& message, const std::string& parameter) {
    platform::Log::Error("onError message=" + message + " param=" + parameter);
  });
}

// Initialize is virtual, so a derived loader's own version is the one started here.
void LoaderExample::Start() { StartRoutine(Initialize()); }

platform::Routine LoaderExample::Initialize() {
  platform::GameObject::DontDestroyOnLoad(GetGameObject());
  BundleManager::SetSourceBundleURL(platform::DataDirectory::Get().string() + "/");
  co_await platform::WaitFor(BundleManager::Initialize());
}

// The names are taken by value because the routine outlives the call that started it; references
// could dangle after the first wait.
platform::Routine LoaderExample::LoadAssetAsync_Callback(std::string bundle, std::string asset,
                                                         AssetCallback callback) {
  const auto operation = BundleManager::LoadAssetAsync(bundle, asset);
  // Without an operation the callback is not called, so a caller waiting for it learns of the
  // failure only through onError.
  if (!operation) {
    onError("assetBundleName is missing.", bundle);
    co_return;
  }
  co_await platform::WaitFor(operation);
  if (callback) callback(operation->GetAsset());
}

platform::Routine LoaderExample::LoadAssetAsync_Delegate(std::string bundle, std::string asset) {
  // The lambda holds a bare pointer to this loader, which therefore has to stay alive until the
  // request has finished.
  co_await LoadAssetAsync_Callback(
      std::move(bundle), std::move(asset),
      [this](std::shared_ptr<const platform::LoadedAsset> loaded) { assetLoadHandler(std::move(loaded)); });
}

platform::Routine LoaderExample::LoadOneBundle_Delegate(std::string bundle) {
  const auto operation = BundleManager::LoadBundleAsync(bundle);
  if (!operation) {
    onError("assetBundleName is missing.", bundle);
    co_return;
  }
  co_await platform::WaitFor(operation);
  // Handlers get the name as requested, and no asset paths are ever passed from here.
  bundleLoadHandler(bundle, operation->Bundle(), nullptr);
}

platform::Routine LoaderExample::LoadLevelAsync_Callback(std::string bundle, std::string scene, bool additive,
                                                         LevelCallback callback) {
  const auto operation = BundleManager::LoadLevelAsync(bundle, scene, additive);
  if (!operation) {
    onError("sceneAssetBundleName is missing.", bundle);
    co_return;
  }
  co_await platform::WaitFor(operation);
  if (callback) callback();
}

platform::Routine LoaderExample::LoadLevelAsync_Delegate(std::string bundle, std::string scene,
                                                         bool additive) {
  co_await LoadLevelAsync_Callback(std::move(bundle), std::move(scene), additive,
                                   [this] { levelLoadHandler(); });
}

}  // namespace zantho

#pragma once
// A behaviour through which scenes ask for an asset, a whole bundle or a scene from a
// bundle and hear back by callback or through its handler lists. Each request is a routine:
// start it on any behaviour (StartRoutine) or co_await it inside another routine.

#include "bundles/LoadedBundle.h"
#include "platform/bundles/BundleAssets.h"
#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zantho {

class LoaderExample : public platform::Behaviour {
 public:
  using AssetCallback = std::function<void(std::shared_ptr<const platform::LoadedAsset>)>;
  using LevelCallback = std::function<void()>;

  LoaderExample();

  // The requested name, the bundle (nullptr on failure) and the asset paths (nullptr: none).
  platform::HandlerList<const std::string&, std::shared_ptr<LoadedBundle>, const std::vector<std::string>*>
      bundleLoadHandler;
  platform::HandlerList<std::shared_ptr<const platform::LoadedAsset>> assetLoadHandler;
  platform::HandlerList<> levelLoadHandler;
  // Message and parameter; holds a handler that logs them as an error.
  platform::HandlerList<const std::string&, const std::string&> onError;

  platform::Routine LoadAssetAsync_Callback(std::string bundle, std::string asset, AssetCallback callback);
  platform::Routine LoadAssetAsync_Delegate(std::string bundle, std::string asset);
  platform::Routine LoadOneBundle_Delegate(std::string bundle);
  platform::Routine LoadLevelAsync_Callback(std::string bundle, std::string scene, bool additive,
                                            LevelCallback callback);
  platform::Routine LoadLevelAsync_Delegate(std::string bundle, std::string scene, bool additive);

  // Keeps the object across scenes, points the manager at the data folder and waits for
  // the manifest.
  virtual platform::Routine Initialize();

 protected:
  void Start() override;
};

}  // namespace zantho

#pragma once
// The bundle loader every scene uses; one instance is shared through the registry
// (ZanthoStaticData::GetABFetcher). It keeps its object across scenes from the moment it
// is made, and it does not initialise by itself: a caller starts it (StartInitialize).
//
//   loader.StartRoutine(loader.CheckAndLoadAsset_Callback("ab_flamesparticleeffect",
//       "FlamesParticleEffect", [](auto asset) { ... }));   // asset is nullptr on failure

#include "bundles/BundleLoadOperation.h"
#include "bundles/LoaderExample.h"

#include <memory>
#include <string>

namespace zantho {

class ABFetcherLoaderBase : public LoaderExample {
 public:
  void Fields(platform::FieldVisitor& v) override;

  // The folder above the platform folders on the bundle server; the override when active.
  const std::string& AssetbundleFolderURL() const;
  void SetAssetbundleFolderURL(std::string url) { m_AssetbundleFolderURL = std::move(url); }
  static void ActiveOverrideBundleFolderURL(bool active, std::string url);

  void StartInitialize();
  bool HasInitRequest() const { return m_InitRequest != nullptr; }
  bool IsInitialized() const;
  bool IsManifestObjectNotNull() const;

  platform::Routine CheckAndLoadBundle_Delegate(std::string key);
  platform::Routine CheckAndLoadAsset_Callback(std::string bundle, std::string asset, AssetCallback callback);
  platform::Routine CheckAndLoadAsset_Delegate(std::string bundle, std::string asset);
  platform::Routine CheckAndLoadLevel_Callback(std::string bundle, std::string scene, bool additive,
                                               LevelCallback callback);
  platform::Routine CheckAndLoadLevel_Delegate(std::string bundle, std::string scene, bool additive);

  // Drops the manager object and the manifest (loaded bundles stay), so the next
  // initialisation starts over.
  void TryDestroyManager();

  platform::Routine Initialize() override;

  // Back to the start values (tests).
  static void ResetStatics();

 protected:
  void OnCreate() override;
  // Does not initialise: a caller starts the loader.
  void Start() override;
  void OnDestroy() override;

 private:
  // Opens the scene from a bundle already in memory and waits until it is open.
  platform::Routine OpenLoadedLevel(std::shared_ptr<LoadedBundle> bundle, std::string scene, bool additive);

  std::string m_AssetbundleFolderURL;
  std::shared_ptr<BundleLoadManifestOperation> m_InitRequest;

  inline static bool s_IsActiveOverrideBundleFolder = false;
  inline static std::string s_OverrideBundleFolderURL;
  inline static bool s_OnceRequestReceived = false;
};

}  // namespace zantho

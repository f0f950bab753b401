#pragma once
// The process-wide registry of content bundles: where each comes from (the shipped copy or
// the bundle server, chosen by the versions in two tables), which language variant is used,
// the bundles in memory with their reference counts, downloads in flight and failed ones,
// and the load operations that scenes wait on. Its per-frame update is carried by a kept
// scene object it makes for itself ("BundleManager").
//
// Names: a bundle's full name is its base name, optionally "." and a variant
// ("ab_localization.english"); its key is the part before the first "." . Loaded bundles
// are held by key. The manifest bundle is named after the platform (Device::PlatformName:
// "Android", "iOS", and "Linux" on the desktop).

#include "bundles/BundleDownload.h"
#include "bundles/BundleLoadOperation.h"
#include "bundles/LoadedBundle.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleFile.h"
#include "platform/bundles/BundleManifest.h"

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

namespace zantho {

enum class BundleLogMode { All, JustErrors };

class BundleManager {
 public:
  // Informational lines are written only in All.
  inline static BundleLogMode s_LogMode = BundleLogMode::All;
  // Bundles that ship inside the game, with the version of the shipped copy.
  inline static nlohmann::ordered_map<std::string, int> m_LocalBundleTable;
  inline static bool m_EnableVersionCheck = true;
  // Bundle versions the server publishes (the first version given for a key wins).
  inline static nlohmann::ordered_map<std::string, int> m_VersionTable;
  // The most bytes of a bundle whose size the manifest does not record (the manifest bundle
  // itself, bundles of an older manifest); a larger one is refused.
  static constexpr std::int64_t CONST_DefaultMaxUnsizedBundleBytes = std::int64_t{64} << 20;
  inline static std::int64_t s_MaxUnsizedBundleBytes = CONST_DefaultMaxUnsizedBundleBytes;

  // The server's platform folder: url + platform name + "/".
  static void SetSourceBundleURL(std::string_view url);
  static const std::string& BaseDownloadingURL();
  static std::string PlatformName();

  // Makes the manager object and starts loading the manifest bundle; the operation ends
  // when the manifest is held (or could not be had).
  static std::shared_ptr<BundleLoadManifestOperation> Initialize();
  static bool IsManifestNotNull() { return s_Manifest != nullptr; }
  static const std::shared_ptr<const platform::BundleManifest>& AssetBundleManifestObject() {
    return s_Manifest;
  }
  static void SetAssetBundleManifestObject(std::shared_ptr<const platform::BundleManifest> manifest) {
    s_Manifest = std::move(manifest);
  }

  static const std::vector<std::string>& ActiveVariants() { return s_ActiveVariants; }
  static void SetActiveVariants(std::vector<std::string> variants) { s_ActiveVariants = std::move(variants); }

  // Each remaps the name to the variant in use, starts loading that bundle and its
  // dependencies, and hands back an operation that the manager also steps every frame.
  // nullptr (logged) for an empty or unsafe bundle name.
  static std::shared_ptr<BundleLoadAssetOperation> LoadAssetAsync(
      std::string_view bundle, std::string_view asset,
      std::optional<platform::BundleAssetKind> type = std::nullopt);
  static std::shared_ptr<ABOneBundleLoader> LoadBundleAsync(std::string_view bundle);
  static std::shared_ptr<BundleLoadSceneOperation> LoadLevelAsync(std::string_view bundle,
                                                                  std::string_view scene, bool additive);

  // The loaded bundle, once it and its dependencies are in memory; nullptr while not, and
  // then `error` holds the recorded download error, if any.
  static std::shared_ptr<LoadedBundle> GetLoadedBundle(std::string_view name, std::string& error);
  // Releases the bundle once, and each dependency recorded for it once.
  static void UnloadBundle(std::string_view name);
  // Releases every loaded bundle whatever its count.
  static void ForceClearAllBundles();
  static void ClearDownloadingError();

  static std::string RemovePostVariant(std::string_view name);
  static std::string AddNAPostVariant(std::string_view key);
  // The variant bundle the active variants pick for `name`; the name itself when the
  // manifest has no variant of it; "" (logged) without a manifest.
  static std::string RemapVariantName(std::string_view name);

  // Where fetched bundles are kept: <data directory>/AssetBundles/<platform>.
  static platform::BundleCache Cache();
  // The shipped copies: <packaged content>/AssetBundles/<platform>/, where the packaged
  // content folder is the resources folder unless set (tests).
  static std::filesystem::path ShippedBundleFolder();
  static void SetPackagedContentFolder(std::filesystem::path folder) {
    s_PackagedContentFolder = std::move(folder);
  }

  // The per-frame step: finished downloads become loaded bundles or recorded errors, then
  // every operation in progress is stepped.
  static void Update();
  static platform::GameObject* ManagerObject();
  static void DestroyManagerObject();

  // Back to the start values (tests).
  static void Reset();

 private:
  template <class Operation, class... Args>
  static std::shared_ptr<Operation> StartRequest(std::string_view bundle, const char* operation,
                                                 Args&&... args);
  static void LoadBundle(const std::string& name, bool isManifest);
  static bool LoadBundleInternal(const std::string& name, bool isManifest);
  // The version table names a bundle (other than the manifest) newer than its shipped copy,
  // or one the game does not ship.
  static bool AnnouncesNewerBundles(std::string_view manifestKey);
  static void LoadDependencies(const std::string& name);
  static void ReleaseOnce(std::string_view name);
  static void InfoLog(const std::string& text);
  static void EnsureManagerObject();

  inline static std::filesystem::path s_PackagedContentFolder;
  inline static std::string s_BaseDownloadingURL;
  inline static std::vector<std::string> s_ActiveVariants;
  inline static std::shared_ptr<const platform::BundleManifest> s_Manifest;
  inline static std::map<std::string, std::shared_ptr<LoadedBundle>, std::less<>> s_LoadedBundles;
  inline static std::map<std::string, std::unique_ptr<BundleDownload>, std::less<>> s_Downloads;
  inline static std::map<std::string, std::string, std::less<>> s_DownloadingErrors;
  inline static std::vector<std::shared_ptr<BundleLoadOperation>> s_InProgressOperations;
  inline static std::map<std::string, std::vector<std::string>, std::less<>> s_Dependencies;
};

}  // namespace zantho

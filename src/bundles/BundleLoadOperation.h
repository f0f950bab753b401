#pragma once
// What scenes wait on while a bundle, an asset or a scene from a bundle loads. The bundle
// manager steps each operation once per frame while Update() answers true; a routine waits
// with `co_await platform::WaitFor(operation)`.

#include "bundles/LoadedBundle.h"
#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleFile.h"
#include "platform/core/HandlerList.h"

#include <memory>
#include <optional>
#include <string>

namespace zantho {

class BundleLoadOperation {
 public:
  virtual ~BundleLoadOperation() = default;
  // One step; false once the manager need not step it again.
  virtual bool Update() = 0;
  virtual bool IsDone() = 0;
  // Ends the operation with nothing (the manager cannot load anything); logged when asked.
  void FailAtOnce(std::string error) { m_DownloadingError = std::move(error); }

 protected:
  // True once an error is known for the bundle (logged once per operation).
  bool HasError(const std::string& bundle);
  std::string m_DownloadingError;

 private:
  bool m_ErrorLogged = false;
};

// Loads one asset from a bundle once the bundle is in memory.
class BundleLoadAssetOperation : public BundleLoadOperation {
 public:
  BundleLoadAssetOperation(std::string bundle, std::string asset,
                           std::optional<platform::BundleAssetKind> type);
  bool Update() override;
  bool IsDone() override;
  // The loaded object; nullptr while loading, and when the asset or its bundle is missing.
  std::shared_ptr<const platform::LoadedAsset> GetAsset() const { return m_Asset; }
  template <class T>
  std::shared_ptr<const T> GetAsset() const {
    return std::dynamic_pointer_cast<const T>(m_Asset);
  }
  const std::string& AssetBundleName() const { return m_AssetBundleName; }

 protected:
  std::string m_AssetBundleName;
  std::string m_AssetName;
  std::optional<platform::BundleAssetKind> m_Type;
  bool m_Requested = false;
  std::shared_ptr<const platform::LoadedAsset> m_Asset;
};

// The manifest asset of the platform's manifest bundle; when loaded it becomes the
// manager's manifest.
class BundleLoadManifestOperation : public BundleLoadAssetOperation {
 public:
  explicit BundleLoadManifestOperation(std::string manifestBundle);
  bool Update() override;
};

// Opens a scene from a bundle, additively or in place of the open ones.
class BundleLoadSceneOperation : public BundleLoadOperation {
 public:
  BundleLoadSceneOperation(std::string bundle, std::string scene, bool additive);
  ~BundleLoadSceneOperation() override;
  bool Update() override;
  bool IsDone() override;

 private:
  std::string m_AssetBundleName;
  std::string m_LevelName;
  bool m_IsAdditive;
  bool m_Requested = false;
  std::shared_ptr<bool> m_Opened = std::make_shared<bool>(false);
  platform::HandlerId m_SceneLoadedId = 0;
};

// Waits until a whole bundle (with its dependencies) is in memory.
class ABOneBundleLoader : public BundleLoadOperation {
 public:
  explicit ABOneBundleLoader(std::string bundle) : m_AssetBundleName(std::move(bundle)) {}
  bool Update() override;
  bool IsDone() override;
  // The bundle once in memory; nullptr on failure.
  const std::shared_ptr<LoadedBundle>& Bundle() const { return m_Bundle; }
  const std::string& DownloadingError() const { return m_DownloadingError; }

 private:
  std::string m_AssetBundleName;
  std::shared_ptr<LoadedBundle> m_Bundle;
};

}  // namespace zantho

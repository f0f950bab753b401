/*
 * Turns requests for named bundles into downloads, reference-counted bundles in memory and
 * operations that callers wait on. A request is remapped to a variant, starts a BundleDownload for
 * the bundle and its dependencies, and queues an operation; Update later moves each finished
 * download into the loaded table or the error table, then steps the operations, which look there
 * through GetLoadedBundle. Initialize has to come first, because the manifest supplies the
 * variants, dependencies, hashes and size limits. Downloads and errors are kept under the full
 * name, loaded bundles and dependency lists under the key, so lookups must use the matching form.
 */
#include "bundles/BundleManager.h"

#include "bundles/BundleManagerUpdater.h"
#include "platform/bundles/BundleName.h"
#include "platform/core/GameObject.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <algorithm>
#include <climits>

namespace zantho {

namespace {

constexpr const char* CONST_NotInitialized = "BundleManager.Initialize() must be called first";

platform::Weak<platform::GameObject> s_ManagerObject;

// The entry RemapVariantName picked; unlisted is true when its variant is not among the active
// ones.
struct BundleManifestEntryPointer {
  const platform::BundleManifestEntry* entry;
  bool unlisted;
};

}  // namespace

void BundleManager::InfoLog(const std::string& text) {
  if (s_LogMode == BundleLogMode::All) platform::Log::Info(text);
}

void BundleManager::SetSourceBundleURL(std::string_view url) {
  // Nothing is put between url and the platform name, so url must bring its own slash: "x/"
  // becomes "x/Android/" on Android.
  s_BaseDownloadingURL = std::string(url) + PlatformName() + "/";
}

const std::string& BundleManager::BaseDownloadingURL() { return s_BaseDownloadingURL; }

std::string BundleManager::PlatformName() { return platform::Device::PlatformName(); }

platform::BundleCache BundleManager::Cache() {
  return platform::BundleCache(platform::DataDirectory::Get() / "AssetBundles" / PlatformName());
}

std::filesystem::path BundleManager::ShippedBundleFolder() {
  const std::filesystem::path content =
      s_PackagedContentFolder.empty() ? platform::Resources::Root() : s_PackagedContentFolder;
  return content / "AssetBundles" / PlatformName();
}

std::string BundleManager::RemovePostVariant(std::string_view name) {
  // Without a dot, find gives npos and the whole name is kept; "a.b.c" gives "a".
  return std::string(name.substr(0, name.find('.')));
}

std::string BundleManager::AddNAPostVariant(std::string_view key) {
  if (key.ends_with(".na")) return std::string(key);
  return std::string(key) + ".na";
}

void BundleManager::EnsureManagerObject() {
  // Repeated Initialize calls share the one object while it lives.
  if (s_ManagerObject) return;
  platform::GameObject& object = platform::GameObject::Create("BundleManager");
  // Opening a scene in place of the others would otherwise destroy the object and stop the
  // per-frame update.
  platform::GameObject::DontDestroyOnLoad(object);
  object.AddComponent<BundleManagerUpdater>();
  s_ManagerObject.Reset(&object);
}

platform::GameObject* BundleManager::ManagerObject() { return s_ManagerObject.Get(); }

void BundleManager::DestroyManagerObject() {
  if (platform::GameObject* object = s_ManagerObject.Get()) platform::GameObject::Destroy(*object);
  s_ManagerObject.Reset();
}

std::shared_ptr<BundleLoadManifestOperation> BundleManager::Initialize() {
  EnsureManagerObject();
  const std::string name = PlatformName();
  // Passing true skips the check for a held manifest and the dependency lookup, since this bundle
  // is what makes both possible.
  LoadBundle(name, true);
  auto operation = std::make_shared<BundleLoadManifestOperation>(name);
  s_InProgressOperations.push_back(operation);
  return operation;
}

// Picks the entry whose variant stands earliest in the active list. With active variants
// {"english", "french"}, "ab.french" ranks 1 and "ab.english" ranks 0, so "ab.english" wins, even
// when the caller asked for "ab.french", because only the base name is compared.
std::string BundleManager::RemapVariantName(std::string_view name) {
  if (!s_Manifest) {
    platform::Log::Error(std::string("RemapVariantName() ") + CONST_NotInitialized);
    return {};
  }
  const std::string base = RemovePostVariant(name);
  const BundleManifestEntryPointer best = [&]() -> BundleManifestEntryPointer {
    const platform::BundleManifestEntry* chosen = nullptr;
    int chosenRank = INT_MAX;
    for (const platform::BundleManifestEntry& entry : s_Manifest->Entries()) {
      if (entry.Variant.empty() || RemovePostVariant(entry.Name) != base) continue;
      const auto it = std::find(s_ActiveVariants.begin(), s_ActiveVariants.end(), entry.Variant);
      // INT_MAX - 1 ranks behind every active variant yet ahead of the starting INT_MAX, so an
      // unlisted variant is taken only as a last resort.
      const int rank =
          it != s_ActiveVariants.end() ? static_cast<int>(it - s_ActiveVariants.begin()) : INT_MAX - 1;
      // The strict comparison keeps the first entry on a tie.
      if (rank < chosenRank) {
        chosen = &entry;
        chosenRank = rank;
      }
    }
    return {chosen, chosenRank == INT_MAX - 1};
  }();
  if (best.entry == nullptr) return std::string(name);
  if (best.unlisted) {
    platform::Log::Warning(
        "Ambigious asset bundle variant chosen because there was no matching active variant: " +
        best.entry->Name);
  }
  return best.entry->Name;
}

void BundleManager::LoadBundle(const std::string& name, bool isManifest) {
  if (!isManifest && !s_Manifest) {
    platform::Log::Error(std::string("LoadBundle() ") + CONST_NotInitialized);
    return;
  }
  // True means the bundle is already loaded or on its way, so dependencies are requested only by
  // the call that starts its download.
  if (LoadBundleInternal(name, isManifest) || isManifest) return;
  LoadDependencies(name);
}

void BundleManager::LoadDependencies(const std::string& name) {
  std::vector<std::string> dependencies;
  for (const std::string& dependency : s_Manifest->GetAllDependencies(name)) {
    std::string remapped = RemapVariantName(dependency);
    if (!remapped.empty()) dependencies.push_back(std::move(remapped));
  }
  if (dependencies.empty()) return;
  // Recorded under the key, the form under which bundles are held and released.
  s_Dependencies.try_emplace(RemovePostVariant(name), dependencies);
  // There is no recursion here: exactly the names GetAllDependencies returned, after remapping,
  // are loaded.
  for (const std::string& dependency : dependencies) LoadBundleInternal(dependency, false);
}

// Answers true when the bundle is in memory or being downloaded, false when this call started a
// download. The start also settles three things together: the source, the cache key and the hash
// and size the bytes are held to.
bool BundleManager::LoadBundleInternal(const std::string& name, bool isManifest) {
  const std::string key = RemovePostVariant(name);
  // Looked up by key, so any variant in memory satisfies the request: with "ab.english" loaded,
  // asking for "ab.french" adds a reference to the English one.
  if (const auto it = s_LoadedBundles.find(key); it != s_LoadedBundles.end()) {
    ++it->second->m_ReferencedCount;
    return true;
  }
  if (s_Downloads.contains(name)) return true;

  const auto server = m_VersionTable.find(key);
  const auto local = m_LocalBundleTable.find(key);
  const bool hasServer = server != m_VersionTable.end();
  const bool hasLocal = local != m_LocalBundleTable.end();
  // Versions are kept per key but files per full name: for "ab_localization.english" the tables
  // are asked about "ab_localization", while the path ends in the full name.
  const std::filesystem::path shippedFile = ShippedBundleFolder() / name;

  // Equal versions favour the shipped copy: shipped 3 against server 3 reads the file, shipped 3
  // against server 4 fetches. A shipped bundle the server table does not mention is also current.
  const bool shippedIsCurrent = hasLocal && (!hasServer || local->second >= server->second);
  // A bundle from the bundle server is checked against the bundle server's manifest, so that
  // manifest is fetched whenever the table announces a newer bundle, also when it announces
  // no newer manifest; it has no version of its own then to be cached under.
  const bool unversionedServerManifest = isManifest && shippedIsCurrent && AnnouncesNewerBundles(key);

  BundleSource source;
  source.m_FullName = name;
  source.m_IsManifest = isManifest;
  std::optional<int> version;
  if (shippedIsCurrent && !unversionedServerManifest) {
    source.m_IsShipped = true;
    source.m_Url = shippedFile.string();
    version = local->second;
  } else {
    // Also the route for a bundle in neither table, which then has no version and no shipped copy
    // to fall back on.
    source.m_Url = s_BaseDownloadingURL + name;
    if (hasServer && !unversionedServerManifest) version = server->second;
    if (hasLocal) source.m_ShippedFile = shippedFile;
  }
  // The hash is looked up by full name, since each variant has its own content. The manifest
  // bundle gets none, because the hashes come from inside it.
  if (!isManifest && s_Manifest) source.m_ExpectedHash = s_Manifest->GetAssetBundleHash(name);
  source.m_MaxBytes = !isManifest && s_Manifest ? s_Manifest->ByteLimit(name, s_MaxUnsizedBundleBytes)
                                                : s_MaxUnsizedBundleBytes;
  // Chooses the cache key. With server version 5 and the check enabled, the copy is kept under 5;
  // with the check off, an ordinary bundle is kept under its content hash. A manifest without a
  // usable version gets neither key, so it is not cached and is fetched anew.
  if (version && m_EnableVersionCheck) {
    source.m_CacheVersion = version;
  } else if (!isManifest) {
    source.m_CacheHash = source.m_ExpectedHash;
  }
  InfoLog("LoadBundleInternal() " + name + " from " + source.m_Url);
  // The download may already be finished when the constructor returns, from a shipped or cached
  // copy. It still waits in s_Downloads until the next Update collects it, so a bundle never
  // appears in memory during the request itself.
  s_Downloads.emplace(name, std::make_unique<BundleDownload>(std::move(source), Cache()));
  return false;
}

// With a bundle announced at 4 and shipped at 3 this is true, as it is for an announced bundle
// with no shipped version. The manifest's own entry is skipped, because the caller has already
// compared it.
bool BundleManager::AnnouncesNewerBundles(std::string_view manifestKey) {
  return std::any_of(m_VersionTable.begin(), m_VersionTable.end(), [manifestKey](const auto& announced) {
    if (announced.first == manifestKey) return false;
    const auto local = m_LocalBundleTable.find(announced.first);
    return local == m_LocalBundleTable.end() || local->second < announced.second;
  });
}

// Null with an empty error means "ask again later", while null with text means the bundle will not
// come. Operations rely on that difference to decide whether to go on stepping. Clearing error
// first keeps text from an earlier call from being taken for a new failure.
std::shared_ptr<LoadedBundle> BundleManager::GetLoadedBundle(std::string_view name, std::string& error) {
  error.clear();
  // Errors are kept under the full name, so the caller must pass the remapped name. A recorded
  // error also hides a loaded bundle until ClearDownloadingError is called.
  if (const auto failed = s_DownloadingErrors.find(name); failed != s_DownloadingErrors.end()) {
    error = failed->second;
    return nullptr;
  }
  const std::string key = RemovePostVariant(name);
  const auto loaded = s_LoadedBundles.find(key);
  if (loaded == s_LoadedBundles.end()) return nullptr;
  const auto dependencies = s_Dependencies.find(key);
  if (dependencies == s_Dependencies.end()) return loaded->second;
  for (const std::string& dependency : dependencies->second) {
    // A failed dependency never comes; the bundle is handed out without it.
    if (s_DownloadingErrors.contains(dependency)) return loaded->second;
    if (!s_LoadedBundles.contains(RemovePostVariant(dependency))) return nullptr;
  }
  return loaded->second;
}

template <class Operation, class... Args>
std::shared_ptr<Operation> BundleManager::StartRequest(std::string_view bundle, const char* operation,
                                                       Args&&... args) {
  // The name becomes part of file paths and of the server address, so it is checked before
  // anything is built from it. Callers get nullptr here, not a failed operation, and must test for
  // it.
  if (!platform::IsSafeBundleName(bundle)) {
    platform::Log::Error(std::string(operation) + " refused the bundle name \"" + std::string(bundle) + "\"");
    return nullptr;
  }
  if (!s_Manifest) {
    // Without a manifest nothing can be loaded: answer at once so callers take their fallbacks.
    auto failed = std::make_shared<Operation>(std::string(bundle), std::forward<Args>(args)...);
    // This operation is not queued and so never stepped; the text set here is enough for its
    // IsDone to answer true.
    failed->FailAtOnce(std::string(operation) + " " + CONST_NotInitialized);
    return failed;
  }
  const std::string name = RemapVariantName(bundle);
  LoadBundle(name, false);
  // Built with the remapped name, the same one the download and its error are stored under; with
  // the requested name a failure could go unnoticed.
  auto started = std::make_shared<Operation>(name, std::forward<Args>(args)...);
  s_InProgressOperations.push_back(started);
  return started;
}

std::shared_ptr<BundleLoadAssetOperation> BundleManager::LoadAssetAsync(
    std::string_view bundle, std::string_view asset, std::optional<platform::BundleAssetKind> type) {
  InfoLog("LoadAssetAsync() " + std::string(asset) + " from " + std::string(bundle));
  return StartRequest<BundleLoadAssetOperation>(bundle, "LoadAssetAsync()", std::string(asset), type);
}

std::shared_ptr<ABOneBundleLoader> BundleManager::LoadBundleAsync(std::string_view bundle) {
  return StartRequest<ABOneBundleLoader>(bundle, "LoadBundleAsync()");
}

std::shared_ptr<BundleLoadSceneOperation> BundleManager::LoadLevelAsync(std::string_view bundle,
                                                                        std::string_view scene,
                                                                        bool additive) {
  return StartRequest<BundleLoadSceneOperation>(bundle, "LoadLevelAsync()", std::string(scene), additive);
}

void BundleManager::ReleaseOnce(std::string_view name) {
  const auto it = s_LoadedBundles.find(RemovePostVariant(name));
  if (it == s_LoadedBundles.end()) return;
  // A count of 2 drops to 1 and the bundle stays; 1 drops to 0 and it is unloaded.
  if (--it->second->m_ReferencedCount > 0) return;
  // Holders of the shared LoadedBundle keep the object, but its asset bundle is unloaded from here
  // on.
  it->second->m_AssetBundle->Unload();
  // Logged before the erase, which destroys the key being printed.
  InfoLog("ReleaseOnce() " + it->first + " has been unloaded");
  s_LoadedBundles.erase(it);
}

void BundleManager::UnloadBundle(std::string_view name) {
  ReleaseOnce(name);
  const auto dependencies = s_Dependencies.find(RemovePostVariant(name));
  if (dependencies == s_Dependencies.end()) return;
  // Moved out first, because erasing the entry destroys the stored list.
  const std::vector<std::string> names = std::move(dependencies->second);
  s_Dependencies.erase(dependencies);
  for (const std::string& dependency : names) ReleaseOnce(dependency);
}

// Downloads in flight and recorded errors are left alone, so a bundle still on its way enters
// memory at a later Update.
void BundleManager::ForceClearAllBundles() {
  for (const auto& [key, bundle] : s_LoadedBundles) bundle->m_AssetBundle->Unload();
  s_LoadedBundles.clear();
  s_Dependencies.clear();
}

// Needed before a failed bundle can be retried with success: a new request starts a new download,
// but GetLoadedBundle goes on reporting the old error while it is recorded.
void BundleManager::ClearDownloadingError() { s_DownloadingErrors.clear(); }

// Downloads are collected before operations are stepped, so a bundle that finishes in this call is
// seen by its waiting operations in the same call.
void BundleManager::Update() {
  for (auto it = s_Downloads.begin(); it != s_Downloads.end();) {
    BundleDownload& download = *it->second;
    download.Poll();
    if (!download.IsDone()) {
      ++it;
      continue;
    }
    // A reference into the map entry, valid only until the erase at the end of this pass.
    const std::string& name = it->first;
    if (!download.Error().empty()) {
      s_DownloadingErrors.try_emplace(
          name, "Failed downloading bundle " + name + " from " + download.Url() + ": " + download.Error());
    } else if (std::shared_ptr<platform::AssetBundle> bundle = download.TakeBundle()) {
      const std::string key = RemovePostVariant(name);
      // Two variants of one base can be in flight together, such as "ab.english" and "ab.french".
      // The first one collected takes the key and the other is dropped.
      if (!s_LoadedBundles.contains(key)) {
        // The count starts at 1, for the request that started the download.
        s_LoadedBundles.emplace(key, std::make_shared<LoadedBundle>(LoadedBundle{std::move(bundle), 1, key}));
      }
    } else {
      // No error and no bundle means the bytes arrived but did not parse.
      s_DownloadingErrors.try_emplace(name, name + " is not a valid asset bundle.");
    }
    // Erasing destroys the finished download and gives the next entry, so the loop does not
    // advance the iterator itself.
    it = s_Downloads.erase(it);
  }
  // Stepping may start scene loads but never adds operations; a copy keeps the walk simple.
  const std::vector<std::shared_ptr<BundleLoadOperation>> operations = s_InProgressOperations;
  for (const auto& operation : operations) {
    // Only the manager's reference is dropped; a caller still holding the operation can read its
    // result.
    if (!operation->Update()) std::erase(s_InProgressOperations, operation);
  }
}

// Settings return to the values their declarations give, so a new static member needs a line here
// too, or its value carries over from one test to the next.
void BundleManager::Reset() {
  DestroyManagerObject();
  s_LogMode = BundleLogMode::All;
  m_LocalBundleTable.clear();
  m_EnableVersionCheck = true;
  m_VersionTable.clear();
  s_MaxUnsizedBundleBytes = CONST_DefaultMaxUnsizedBundleBytes;
  s_PackagedContentFolder.clear();
  s_BaseDownloadingURL.clear();
  s_ActiveVariants.clear();
  s_Manifest.reset();
  s_LoadedBundles.clear();
  // Requests still in flight lose their owner here, so their results are never collected.
  s_Downloads.clear();
  s_DownloadingErrors.clear();
  s_InProgressOperations.clear();
  s_Dependencies.clear();
}

}  // namespace zantho

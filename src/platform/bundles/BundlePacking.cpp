/*
 * Builds the files of every listed platform in memory, then writes those that differ from what is
 * on disk. PackBundles packs each bundle once through PackOne and records its hash and size in a
 * manifest; when all are done it copies the same bytes under each platform, beside a bundle
 * holding that manifest. A bad input abandons the whole result, so no partial set reaches
 * WritePackedBundles.
 */
#include "platform/bundles/BundlePacking.h"

#include "platform/bundles/BundleFile.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/BundleName.h"
#include "platform/bundles/WholeFile.h"
#include "platform/core/ResourcePath.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "platform/services/Sha256.h"

namespace platform {

namespace {

// One asset line of the list. The kind is still text here; PackOne turns it into a
// BundleAssetKind.
struct PackAsset {
  std::string name;
  std::string kind;
  std::string file;
  template <class V>
  void Members(V&& v) {
    v("name", name);
    v("kind", kind);
    v("file", file);
  }
};

struct PackBundle {
  std::string name;
  std::vector<std::string> dependencies;
  std::vector<PackAsset> assets;
  template <class V>
  void Members(V&& v) {
    v("name", name);
    v("dependencies", dependencies);
    v("assets", assets);
  }
};

struct PackList {
  std::vector<std::string> platforms;
  std::vector<PackBundle> bundles;
  template <class V>
  void Members(V&& v) {
    v("platforms", platforms);
    v("bundles", bundles);
  }
};

// Assets are added in list order, so reordering them in the list changes the bundle's bytes and
// with them its hash.
std::optional<std::string> PackOne(const PackBundle& bundle, const std::filesystem::path& resourcesRoot) {
  BundleWriter writer;
  for (const PackAsset& asset : bundle.assets) {
    const auto kind = ParseBundleAssetKind(asset.kind);
    if (!kind) {
      Log::Error("PackBundles() unknown asset kind \"" + asset.kind + "\" in " + bundle.name);
      return std::nullopt;
    }
    // This must come before the join below: joining an absolute path with / would drop
    // resourcesRoot altogether.
    if (!IsSafeResourcePath(asset.file)) {
      Log::Error("PackBundles() file outside the resources: " + asset.file);
      return std::nullopt;
    }
    std::optional<std::string> bytes = Resources::ReadFile(resourcesRoot / asset.file);
    if (!bytes) {
      Log::Error("PackBundles() cannot read " + (resourcesRoot / asset.file).string());
      return std::nullopt;
    }
    // Add logs its own refusals, so nothing more is logged here.
    if (!writer.Add(asset.name, *kind, std::move(*bytes))) return std::nullopt;
  }
  return writer.Write();
}

// A file that cannot be read counts as different, so a missing one gets written.
bool SameBytes(const std::filesystem::path& file, std::string_view bytes) {
  const std::optional<std::string> present = Resources::ReadFile(file);
  return present && *present == bytes;
}

}  // namespace

std::optional<PackedBundles> PackBundles(std::string_view bundleList,
                                         const std::filesystem::path& resourcesRoot) {
  std::string error;
  const std::optional<Json> json = ParseJson(bundleList, &error);
  PackList list;
  std::vector<std::string> problems;
  if (!json || !FromJson(*json, list, &problems) || !problems.empty()) {
    Log::Error("PackBundles() the bundle list is not readable " + error);
    return std::nullopt;
  }
  PackedBundles files;
  BundleManifest manifest;
  // The bytes wait here until the manifest is complete, since each platform's manifest bundle
  // lists all of them.
  std::map<std::string, std::string> bundleBytes;
  for (const PackBundle& bundle : list.bundles) {
    std::optional<std::string> bytes = PackOne(bundle, resourcesRoot);
    if (!bytes) return std::nullopt;
    // "ab_localization.english" has its first dot at 15, giving the variant "english". A name with
    // two dots, such as "a.b.c", gives "b.c", which manifest.Add refuses.
    const std::size_t dot = bundle.name.find('.');
    BundleManifestEntry entry{
        bundle.name, dot == std::string::npos ? std::string() : bundle.name.substr(dot + 1),
        bundle.dependencies, Sha256Hex(*bytes), static_cast<std::int64_t>(bytes->size())};
    // Add also refuses a repeated name, so the assignment below never replaces an earlier bundle.
    // The hash and size were taken above, before the bytes are moved away.
    if (!manifest.Add(std::move(entry))) return std::nullopt;
    bundleBytes[bundle.name] = std::move(*bytes);
  }
  for (const std::string& platformName : list.platforms) {
    // The manifest bundle is stored under the platform's own name, so a bundle with that name
    // would be overwritten by it.
    if (!IsSafeBundleName(platformName) || bundleBytes.contains(platformName)) {
      Log::Error("PackBundles() bad platform name \"" + platformName + "\"");
      return std::nullopt;
    }
    for (const auto& [name, bytes] : bundleBytes) files[platformName + "/" + name] = bytes;
    BundleWriter manifestBundle;
    manifestBundle.Add(std::string(BundleManifest::CONST_AssetName), BundleAssetKind::Manifest,
                       manifest.ToText());
    files[platformName + "/" + platformName] = manifestBundle.Write();
  }
  return files;
}

int WritePackedBundles(const PackedBundles& files, const std::filesystem::path& outDir) {
  int changed = 0;
  for (const auto& [relative, bytes] : files) {
    const std::filesystem::path file = outDir / relative;
    if (SameBytes(file, bytes)) continue;
    // Files written before a failure stay in place; the next run finds their bytes right and skips
    // them.
    if (!WriteWholeFile(file, bytes, "WritePackedBundles()")) return -1;
    ++changed;
  }
  return changed;
}

}  // namespace platform

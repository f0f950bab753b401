#pragma once
// The manifest of a platform's bundles: every bundle's full name, variant, direct
// dependencies, SHA-256 content hash and size in bytes. It travels as the JSON text of the
// asset "AssetBundleManifest" (kind manifest) inside the bundle named after the platform:
//
//   {"Bundles":[{"Name":"ab_localization.english","Variant":"english","Dependencies":[],
//                "Hash":"<64 hex digits>","Size":1234}, ...]}
//
// Manifests made before sizes were recorded have no "Size"; they read as sizing nothing.
//
// The names end up in cache paths and addresses, so a manifest with any name that is not a
// plain bundle name (IsSafeBundleName) is refused whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct BundleManifestEntry {
  std::string Name;     // the full name: base name, and "." + variant when there is one
  std::string Variant;  // empty when the bundle has none
  std::vector<std::string> Dependencies;
  std::string Hash;       // SHA-256 of the bundle file, lower-case hex
  std::int64_t Size = 0;  // bytes of the bundle file; 0 when the manifest does not say

  template <class V>
  void Members(V&& v) {
    v("Name", Name);
    v("Variant", Variant);
    v("Dependencies", Dependencies);
    v("Hash", Hash);
    v("Size", Size);
  }
};

class BundleManifest {
 public:
  static constexpr std::string_view CONST_AssetName = "AssetBundleManifest";

  // Nothing (logged "BundleManifest::Parse() <source>: <reason>") when the text is not a
  // manifest, names a bundle unsafely or twice, or gives a bad hash or variant.
  static std::optional<BundleManifest> Parse(std::string_view text, std::string_view source);
  std::string ToText() const;

  // Refuses (logged) an entry that would make the manifest invalid.
  bool Add(BundleManifestEntry entry);

  const std::vector<BundleManifestEntry>& Entries() const { return m_Entries; }
  const BundleManifestEntry* Find(std::string_view name) const;
  std::vector<std::string> GetAllAssetBundles() const;
  std::vector<std::string> GetAllAssetBundlesWithVariant() const;
  // Every bundle the named one needs, directly or through others, each once, nearest first.
  std::vector<std::string> GetAllDependencies(std::string_view name) const;
  // The content hash; empty when the bundle is not listed.
  std::string GetAssetBundleHash(std::string_view name) const;
  // The most bytes the named bundle's file may have, downloaded or read from a cache: the size
  // recorded for it, or `unsized` when none is (an older manifest, a bundle it does not list).
  std::int64_t ByteLimit(std::string_view name, std::int64_t unsized) const;

 private:
  std::vector<BundleManifestEntry> m_Entries;
};

}  // namespace platform

/*
 * Turns manifest JSON into a checked list of bundle entries and answers questions about it. Parse
 * and Add put each entry through the same EntryProblem check and the same duplicate test, so a
 * manifest obeys one set of rules whichever way it was filled. The queries read that one vector,
 * looking names up by linear search and keeping the order in which entries came in.
 */
#include "platform/bundles/BundleManifest.h"

#include "platform/bundles/BundleName.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/services/Sha256.h"

#include <algorithm>

namespace platform {

namespace {

// The root object of the JSON text. Reading and writing share it, so ToText produces the key that
// Parse looks for.
struct ManifestDocument {
  std::vector<BundleManifestEntry> Bundles;
  template <class V>
  void Members(V&& v) {
    v("Bundles", Bundles);
  }
};

// Why the entry cannot stand in a manifest; empty when it can.
std::string EntryProblem(const BundleManifestEntry& entry) {
  if (!IsSafeBundleName(entry.Name)) return "bad bundle name \"" + entry.Name + "\"";
  if (!entry.Variant.empty()) {
    // For "ab_localization.english" with variant "english" the suffix is ".english", 8 characters,
    // and the comparison starts at 23 - 8 = 15. The strict > demands a base name before the dot
    // and keeps the subtraction from wrapping below zero.
    const std::string suffix = "." + entry.Variant;
    const bool endsWithVariant =
        entry.Name.size() > suffix.size() &&
        entry.Name.compare(entry.Name.size() - suffix.size(), suffix.size(), suffix) == 0;
    // A variant is a single part: "b.c" is refused for "a.b.c" although it does end the name.
    if (!endsWithVariant || entry.Variant.find('.') != std::string::npos) {
      return "variant \"" + entry.Variant + "\" does not end the name " + entry.Name;
    }
  }
  if (!IsSha256Hex(entry.Hash)) return "bad hash for " + entry.Name;
  // Zero passes, because it stands for a size that was not recorded.
  if (entry.Size < 0) return "bad size for " + entry.Name;
  // Only the form of a dependency's name is checked; it need not be listed in the manifest.
  for (const std::string& dependency : entry.Dependencies) {
    if (!IsSafeBundleName(dependency)) return "bad dependency name \"" + dependency + "\" of " + entry.Name;
  }
  return {};
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text, std::string_view source) {
  const auto refuse = [&](const std::string& reason) -> std::optional<BundleManifest> {
    Log::Error("BundleManifest::Parse() " + std::string(source) + ": " + reason);
    return std::nullopt;
  };
  std::string error;
  const std::optional<Json> json = ParseJson(text, &error);
  if (!json) return refuse("not JSON: " + error);
  ManifestDocument document;
  std::vector<std::string> problems;
  // The order matters: contains is asked only of an object, and FromJson runs only when the key is
  // there. One field problem refuses the whole text instead of leaving a default in its place.
  if (!json->is_object() || !json->contains("Bundles") || !FromJson(*json, document, &problems) ||
      !problems.empty()) {
    return refuse("not a manifest document");
  }
  BundleManifest manifest;
  for (BundleManifestEntry& entry : document.Bundles) {
    if (const std::string problem = EntryProblem(entry); !problem.empty()) return refuse(problem);
    // Find sees the entries kept so far, so the second of two equal names is caught. Both checks
    // read the entry and must stay before the move.
    if (manifest.Find(entry.Name) != nullptr) return refuse("bundle named twice: " + entry.Name);
    manifest.m_Entries.push_back(std::move(entry));
  }
  return manifest;
}

std::string BundleManifest::ToText() const {
  ManifestDocument document{m_Entries};
  return ToJsonText(document);
}

bool BundleManifest::Add(BundleManifestEntry entry) {
  std::string problem = EntryProblem(entry);
  if (problem.empty() && Find(entry.Name) != nullptr) problem = "bundle named twice: " + entry.Name;
  if (!problem.empty()) {
    Log::Error("BundleManifest::Add() " + problem);
    return false;
  }
  m_Entries.push_back(std::move(entry));
  return true;
}

// The pointer leads into m_Entries, so a later Add may leave it dangling.
const BundleManifestEntry* BundleManifest::Find(std::string_view name) const {
  const auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                               [&](const BundleManifestEntry& entry) { return entry.Name == name; });
  return it != m_Entries.end() ? &*it : nullptr;
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const BundleManifestEntry& entry : m_Entries) names.push_back(entry.Name);
  return names;
}

std::vector<std::string> BundleManifest::GetAllAssetBundlesWithVariant() const {
  std::vector<std::string> names;
  for (const BundleManifestEntry& entry : m_Entries) {
    if (!entry.Variant.empty()) names.push_back(entry.Name);
  }
  return names;
}

// If A needs B and C, B needs D, and D needs A, then asking for A gives B, C, D.
std::vector<std::string> BundleManifest::GetAllDependencies(std::string_view name) const {
  // Breadth first over the direct lists; the visited list also stops cycles.
  std::vector<std::string> found;
  std::vector<std::string> queue{std::string(name)};
  // Indexing is needed because the queue grows inside the loop, which would invalidate iterators.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const BundleManifestEntry* entry = Find(queue[next]);
    // An unlisted dependency stays in the result but leads no further.
    if (entry == nullptr) continue;
    for (const std::string& dependency : entry->Dependencies) {
      // The first test keeps the bundle itself out of its own result when a cycle leads back to
      // it.
      if (dependency == name || std::find(found.begin(), found.end(), dependency) != found.end()) continue;
      found.push_back(dependency);
      queue.push_back(dependency);
    }
  }
  return found;
}

std::string BundleManifest::GetAssetBundleHash(std::string_view name) const {
  const BundleManifestEntry* entry = Find(name);
  return entry != nullptr ? entry->Hash : std::string();
}

std::int64_t BundleManifest::ByteLimit(std::string_view name, std::int64_t unsized) const {
  const BundleManifestEntry* entry = Find(name);
  // A recorded 0 falls back to `unsized`, just as an unlisted name does.
  return entry != nullptr && entry->Size > 0 ? entry->Size : unsized;
}

}  // namespace platform

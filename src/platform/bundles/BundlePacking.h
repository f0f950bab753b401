#pragma once
// Packing resources into the bundles of each platform, driven by a bundle list:
//
//   {"platforms": ["Android", "iOS", "Linux"],
//    "bundles": [{"name": "ab_localization.english", "dependencies": [],
//                 "assets": [{"name": "Localization", "kind": "text", "file": "Localization.csv"}]}]}
//
// Files are relative to the resources folder. For each platform the result holds every
// bundle as "<platform>/<bundle name>" and the manifest bundle as "<platform>/<platform>"
// (its variant is the part of the name after the first "."). The same inputs always give
// the same bytes, so packed files can be committed and checked against a fresh pack.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Relative file path -> bytes; nothing (logged) when the list or an input is bad.
using PackedBundles = std::map<std::string, std::string>;
std::optional<PackedBundles> PackBundles(std::string_view bundleList,
                                         const std::filesystem::path& resourcesRoot);

// Writes the files under `outDir`, leaving alone those whose bytes are already right (so
// builds running side by side never see a half-written file); answers how many changed,
// or -1 (logged) on a write error.
int WritePackedBundles(const PackedBundles& files, const std::filesystem::path& outDir);

}  // namespace platform

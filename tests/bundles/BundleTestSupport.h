#pragma once
// Small helpers of the bundle tests: a temporary folder, bundle and manifest makers.

#include "platform/bundles/BundleFile.h"
#include "platform/bundles/BundleManifest.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zantho::test {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

struct AssetSpec {
  std::string name;
  platform::BundleAssetKind kind;
  std::string bytes;
};
std::string MakeBundle(const std::vector<AssetSpec>& assets);
// A bundle of one text asset.
std::string TextBundle(const std::string& asset, const std::string& text);
// The manifest bundle listing the given bundles (name -> bytes, dependencies by name), with
// their hashes and sizes, as the packer writes it.
struct ManifestSpec {
  std::string name;
  std::string bytes;
  std::vector<std::string> dependencies;
};
std::string ManifestBundle(const std::vector<ManifestSpec>& bundles);

void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace zantho::test

/*
 * Builds bundles in memory and puts files on disk for the bundle tests. Bundle bytes come from one
 * writer path: text and manifest bundles are both made as lists of asset specs. Nothing reaches
 * the disk until a test passes bytes to the file writer.
 */
#include "BundleTestSupport.h"

#include "ServerProcess.h"

#include "platform/services/Sha256.h"

#include <fstream>

namespace zantho::test {

TempFolder::TempFolder() : m_Path(nettest::MakeTempDir("zantho-bundles")) {}

TempFolder::~TempFolder() {
  // The overload with an error code does not throw on a failed removal, which inside a destructor
  // would end the program.
  std::error_code error;
  std::filesystem::remove_all(m_Path, error);
}

std::string MakeBundle(const std::vector<AssetSpec>& assets) {
  platform::BundleWriter writer;
  for (const AssetSpec& asset : assets) writer.Add(asset.name, asset.kind, asset.bytes);
  return writer.Write();
}

std::string TextBundle(const std::string& asset, const std::string& text) {
  return MakeBundle({{asset, platform::BundleAssetKind::Text, text}});
}

std::string ManifestBundle(const std::vector<ManifestSpec>& bundles) {
  platform::BundleManifest manifest;
  for (const ManifestSpec& bundle : bundles) {
    // The variant is what follows the first dot: "ab_loc.english" gives "english", "ab_text" gives
    // "".
    const std::size_t dot = bundle.name.find('.');
    manifest.Add({bundle.name, dot == std::string::npos ? "" : bundle.name.substr(dot + 1),
                  bundle.dependencies, platform::Sha256Hex(bundle.bytes),
                  static_cast<std::int64_t>(bundle.bytes.size())});
  }
  return MakeBundle({{std::string(platform::BundleManifest::CONST_AssetName),
                      platform::BundleAssetKind::Manifest, manifest.ToText()}});
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zantho::test

/*
 * Turns the entries of an asset bundle into objects the rest of the program can hold. FromBytes
 * parses the bytes once into a BundleFile; LoadAsset then finds an entry by name and builds the
 * object for its kind, copying text and sound bytes and parsing scene documents. Unload empties
 * the same optional that the lookups test first, so afterwards they give empty lists or nullptr.
 */
#include "platform/bundles/BundleAssets.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneFile.h"
#include "platform/services/Log.h"

#include <cstdint>

namespace platform {

namespace {

// Little-endian: the bytes 44 AC 00 00 (hex) give 44100. The caller must have checked that four
// bytes exist at `at`. The cast to unsigned char keeps bytes of 0x80 and above from being
// sign-extended over the higher bits.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// Seconds of a RIFF WAVE file: the "data" chunk's size over the byte rate of "fmt ".
float WaveLength(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return 0.0f;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = ReadU32(bytes, at + 4);
    at += 8;
    if (id == "fmt " && size >= 16 && bytes.size() - at >= 16) byteRate = ReadU32(bytes, at + 8);
    if (id == "data") {
      // A file cut short counts only the bytes it has: 44100 present at 88200 bytes a second give
      // 0.5. A "data" chunk met before any "fmt " gives 0.
      const std::size_t present = std::min<std::size_t>(size, bytes.size() - at);
      return byteRate > 0 ? static_cast<float>(static_cast<double>(present) / byteRate) : 0.0f;
    }
    if (size > bytes.size() - at) break;
    at += size + (size & 1u);  // chunks are padded to even sizes
    // The padding byte may be absent at the end of the file, leaving `at` one past it; the
    // unsigned subtraction in the loop condition would then wrap.
    if (at > bytes.size()) break;
  }
  return 0.0f;
}

}  // namespace

// The length is taken from m_Bytes, as `bytes` is already moved from; this relies on m_Bytes being
// declared before m_Length.
AudioClipAsset::AudioClipAsset(std::string name, std::string bytes)
    : LoadedAsset(std::move(name), BundleAssetKind::Audio),
      m_Bytes(std::move(bytes)),
      m_Length(WaveLength(m_Bytes)) {}

GameObject* SceneDocumentAsset::Instantiate(GameObject* parent) const {
  if (!m_Document) return nullptr;
  return SceneFile::BuildTemplate(*m_Document, "bundle asset " + Name(), parent);
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string name, std::string bytes) {
  std::optional<BundleFile> file = BundleFile::Read(std::move(bytes), name);
  if (!file) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  bundle->m_Name = std::move(name);
  bundle->m_File = std::move(file);
  return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!m_File) return names;
  for (const BundleFile::Asset& asset : m_File->Assets()) names.push_back(asset.name);
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> names;
  if (!m_File) return names;
  for (const BundleFile::Asset& asset : m_File->Assets()) {
    if (asset.kind == BundleAssetKind::Scene) names.push_back(asset.name);
  }
  return names;
}

std::shared_ptr<const LoadedAsset> AssetBundle::LoadAsset(std::string_view name,
                                                          std::optional<BundleAssetKind> kind) const {
  if (!m_File) return nullptr;
  const BundleFile::Asset* asset = m_File->Find(name);
  if (asset == nullptr || (kind && asset->kind != *kind)) return nullptr;
  switch (asset->kind) {
    case BundleAssetKind::Text:
    case BundleAssetKind::Manifest:
      return std::make_shared<TextAsset>(asset->name, asset->kind, std::string(asset->bytes));
    case BundleAssetKind::Audio:
      return std::make_shared<AudioClipAsset>(asset->name, std::string(asset->bytes));
    case BundleAssetKind::Template:
    case BundleAssetKind::Scene: {
      auto document = SceneFile::Parse(asset->bytes, m_Name + "/" + asset->name);
      if (!document) return nullptr;
      return std::make_shared<SceneDocumentAsset>(asset->name, asset->kind, std::move(document));
    }
  }
  return nullptr;
}

}  // namespace platform

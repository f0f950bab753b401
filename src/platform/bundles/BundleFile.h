#pragma once
// The content bundle file: named assets behind a small header.
//
//   offset 0   "ZBDL"                      magic
//          4   u16 format version (1)      little endian, as every number here
//          6   u16 asset count
//          8   u32 table size in bytes
//         12   asset table, per asset:     u8 kind, u8 name length (1..255), name (UTF-8),
//                                          u32 offset of the bytes from the file start, u32 size
//    12+table  the assets' bytes
//
// Files come from servers and caches, so the reader checks every count, length, offset
// and size against the file before it keeps a view of it; a file that fails any check is
// refused whole with one log line.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class BundleAssetKind : std::uint8_t { Text = 1, Audio = 2, Template = 3, Scene = 4, Manifest = 5 };

// "text", "audio", "template", "scene", "manifest".
const char* BundleAssetKindName(BundleAssetKind kind);
std::optional<BundleAssetKind> ParseBundleAssetKind(std::string_view name);

class BundleFile {
 public:
  static constexpr std::uint16_t CONST_FormatVersion = 1;

  struct Asset {
    std::string name;
    BundleAssetKind kind;
    std::string_view bytes;  // inside the file's bytes, which the BundleFile keeps alive
  };

  // Nothing (logged "BundleFile::Read() <source>: <reason>") when the bytes are not a
  // whole, well-formed bundle.
  static std::optional<BundleFile> Read(std::string bytes, std::string_view source);

  const std::vector<Asset>& Assets() const { return m_Assets; }
  const Asset* Find(std::string_view name) const;
  // The whole file as it was read.
  std::string_view Bytes() const { return *m_Bytes; }

 private:
  std::shared_ptr<const std::string> m_Bytes;
  std::vector<Asset> m_Assets;
};

// Lays assets out in the order they were added, so the same assets give the same bytes.
class BundleWriter {
 public:
  // False (logged) for an empty or over-long name, a name used twice or an asset too big.
  bool Add(std::string name, BundleAssetKind kind, std::string bytes);
  std::string Write() const;

 private:
  struct Entry {
    std::string name;
    BundleAssetKind kind;
    std::string bytes;
  };
  std::vector<Entry> m_Entries;
};

}  // namespace platform

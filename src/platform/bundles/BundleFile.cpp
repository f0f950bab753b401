/*
 * Reads and writes the bundle format: a 12-byte header, a table with one entry per asset, then the
 * assets' bytes one after another. BundleFile::Read checks the header and every table entry before
 * it returns a file, and its assets are views into the one buffer it keeps. BundleWriter gathers
 * entries through Add, which refuses what the format cannot hold, and Write lays them out in the
 * order they were added. Numbers are little-endian and offsets count from the start of the file.
 */
#include "platform/bundles/BundleFile.h"

#include "platform/services/Log.h"

#include <array>
#include <limits>
#include <set>

namespace platform {

namespace {

constexpr std::string_view CONST_Magic = "ZBDL";
// Magic 4, version 2, asset count 2 and table size 4 bytes.
constexpr std::size_t CONST_HeaderSize = 12;
// The table stores a name's length in a single byte.
constexpr std::size_t CONST_MaxNameLength = 255;

// Naming, parsing and the check in Read all go by this table, so a kind left out of it has an
// empty name and makes Read refuse the bundle.
constexpr std::array<std::pair<BundleAssetKind, const char*>, 5> CONST_KindNames{{
    {BundleAssetKind::Text, "text"},
    {BundleAssetKind::Audio, "audio"},
    {BundleAssetKind::Template, "template"},
    {BundleAssetKind::Scene, "scene"},
    {BundleAssetKind::Manifest, "manifest"},
}};

// Reads little-endian numbers from a view, remembering whether it ever ran past the end.
class Cursor {
 public:
  Cursor(std::string_view bytes, std::size_t position) : m_Bytes(bytes), m_Position(position) {}
  // Comparing with what is left, rather than adding to the position, cannot overflow for a huge
  // count. It needs a position no further than the end.
  bool Has(std::size_t count) const { return count <= m_Bytes.size() - m_Position; }
  // Does no bounds check of its own: callers ask Has first, or have checked the size as Read does
  // for the header.
  std::uint64_t Number(std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_Bytes[m_Position + i])) << (8 * i);
    }
    m_Position += width;
    return value;
  }
  std::string_view Take(std::size_t count) {
    const std::string_view part = m_Bytes.substr(m_Position, count);
    m_Position += count;
    return part;
  }
  std::size_t Position() const { return m_Position; }

 private:
  std::string_view m_Bytes;
  std::size_t m_Position;
};

void PutNumber(std::string& out, std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool IsKnownKind(std::uint64_t value) {
  for (const auto& [kind, name] : CONST_KindNames) {
    if (static_cast<std::uint64_t>(kind) == value) return true;
  }
  return false;
}

std::optional<BundleFile> Refuse(std::string_view source, std::string_view reason) {
  Log::Error("BundleFile::Read() " + std::string(source) + ": " + std::string(reason));
  return std::nullopt;
}

}  // namespace

const char* BundleAssetKindName(BundleAssetKind kind) {
  for (const auto& [known, name] : CONST_KindNames) {
    if (known == kind) return name;
  }
  return "";
}

std::optional<BundleAssetKind> ParseBundleAssetKind(std::string_view name) {
  for (const auto& [kind, known] : CONST_KindNames) {
    if (name == known) return kind;
  }
  return std::nullopt;
}

std::optional<BundleFile> BundleFile::Read(std::string bytes, std::string_view source) {
  BundleFile file;
  // The assets' views point into this string. Holding it through a shared pointer keeps its
  // address the same when the BundleFile is moved, which a short string held directly would not.
  file.m_Bytes = std::make_shared<const std::string>(std::move(bytes));
  const std::string_view all = *file.m_Bytes;
  if (all.size() < CONST_HeaderSize) return Refuse(source, "shorter than the header");
  if (all.substr(0, CONST_Magic.size()) != CONST_Magic) return Refuse(source, "not a bundle (magic)");
  Cursor header(all, CONST_Magic.size());
  const std::uint64_t version = header.Number(2);
  const std::uint64_t count = header.Number(2);
  const std::uint64_t tableSize = header.Number(4);
  if (version != CONST_FormatVersion) return Refuse(source, "format version " + std::to_string(version));
  if (tableSize > all.size() - CONST_HeaderSize) return Refuse(source, "asset table runs past the end");
  const std::size_t dataStart = CONST_HeaderSize + static_cast<std::size_t>(tableSize);

  // The view ends where the table ends, so an entry that claims too much fails Has instead of
  // running on into the asset data.
  Cursor table(all.substr(0, dataStart), CONST_HeaderSize);
  std::set<std::string, std::less<>> names;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (!table.Has(2)) return Refuse(source, "asset table entry cut short");
    const std::uint64_t kind = table.Number(1);
    const std::size_t nameLength = static_cast<std::size_t>(table.Number(1));
    if (!IsKnownKind(kind)) return Refuse(source, "unknown asset kind " + std::to_string(kind));
    if (nameLength == 0) return Refuse(source, "asset without a name");
    if (!table.Has(nameLength + 8)) return Refuse(source, "asset table entry cut short");
    std::string name(table.Take(nameLength));
    const std::uint64_t offset = table.Number(4);
    const std::uint64_t size = table.Number(4);
    // The offset is tested first so that the subtraction cannot wrap. In a 26-byte file whose data
    // starts at 23, an asset at 23 may have up to 3 bytes; an empty asset may sit at 26.
    if (offset < dataStart || offset > all.size() || size > all.size() - offset) {
      return Refuse(source, "asset " + name + " lies outside the file");
    }
    if (!names.insert(name).second) return Refuse(source, "asset " + name + " named twice");
    file.m_Assets.push_back(
        Asset{std::move(name), static_cast<BundleAssetKind>(kind),
              all.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(size))});
  }
  // Bytes left over in the table mean that the count and the table size disagree.
  if (table.Position() != dataStart) return Refuse(source, "asset table size does not match its entries");
  return file;
}

const BundleFile::Asset* BundleFile::Find(std::string_view name) const {
  for (const Asset& asset : m_Assets) {
    if (asset.name == name) return &asset;
  }
  return nullptr;
}

bool BundleWriter::Add(std::string name, BundleAssetKind kind, std::string bytes) {
  if (name.empty() || name.size() > CONST_MaxNameLength) {
    Log::Error("BundleWriter::Add() bad asset name \"" + name + "\"");
    return false;
  }
  // Offsets and sizes are 32-bit and the count 16-bit: the whole file must stay addressable.
  std::uint64_t total = CONST_HeaderSize + 2 + name.size() + 8 + bytes.size();
  for (const Entry& entry : m_Entries) total += 2 + entry.name.size() + 8 + entry.bytes.size();
  // With 65535 entries already held, one more would not fit the 16-bit count. The sum is kept in
  // 64 bits so that it can pass the 32-bit limit and be caught.
  if (m_Entries.size() >= std::numeric_limits<std::uint16_t>::max() ||
      total > std::numeric_limits<std::uint32_t>::max()) {
    Log::Error("BundleWriter::Add() bundle too big for " + name);
    return false;
  }
  // Read refuses a bundle with a repeated name, so a duplicate is stopped here and the entries
  // stay as they were.
  for (const Entry& entry : m_Entries) {
    if (entry.name == name) {
      Log::Error("BundleWriter::Add() asset named twice: " + name);
      return false;
    }
  }
  m_Entries.push_back(Entry{std::move(name), kind, std::move(bytes)});
  return true;
}

std::string BundleWriter::Write() const {
  // The table's size must be known first, because the data offsets depend on it. Assets "a" of 3
  // bytes and "bc" of 5 take 11 + 12 = 23 table bytes, so their data starts at 35 and 38 and the
  // file has 43 bytes.
  std::size_t tableSize = 0;
  for (const Entry& entry : m_Entries) tableSize += 2 + entry.name.size() + 8;
  std::string out(CONST_Magic);
  PutNumber(out, BundleFile::CONST_FormatVersion, 2);
  PutNumber(out, m_Entries.size(), 2);
  PutNumber(out, tableSize, 4);
  std::uint64_t offset = CONST_HeaderSize + tableSize;
  for (const Entry& entry : m_Entries) {
    PutNumber(out, static_cast<std::uint64_t>(entry.kind), 1);
    PutNumber(out, entry.name.size(), 1);
    out += entry.name;
    PutNumber(out, offset, 4);
    PutNumber(out, entry.bytes.size(), 4);
    offset += entry.bytes.size();
  }
  // Must follow the same order as the table loop, since the offsets were added up in that order.
  for (const Entry& entry : m_Entries) out += entry.bytes;
  return out;
}

}  // namespace platform

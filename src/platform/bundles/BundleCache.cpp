/*
 * Maps a bundle name and a tag, made from a version or a content hash, to one file under the root,
 * and reads, writes or removes that file. The public methods only build the tag and check hashes,
 * then go through Read, Write or Remove, which get their path from File, where bad names are
 * stopped. The object holds no state but the root, so each call looks at the disk afresh.
 */
#include "platform/bundles/BundleCache.h"

#include "platform/bundles/BundleName.h"
#include "platform/bundles/WholeFile.h"
#include "platform/services/Log.h"
#include "platform/services/Sha256.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

// The differing prefixes keep a version copy and a hash copy of one bundle apart in the same
// folder.
std::string VersionTag(int version) { return "version-" + std::to_string(version); }
std::string HashTag(std::string_view hash) { return "hash-" + std::string(hash); }

}  // namespace

std::optional<std::filesystem::path> BundleCache::File(std::string_view name, std::string_view tag) const {
  if (!IsSafeBundleName(name)) {
    Log::Error("BundleCache refused the bundle name \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  return m_Root / std::string(name) / (std::string(tag) + ".bundle");
}

std::optional<BundleCache::Copy> BundleCache::Read(std::string_view name, std::string_view tag,
                                                   std::int64_t maxBytes) const {
  const auto file = File(name, tag);
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(*file, error);
  if (error) return std::nullopt;
  // The size is checked before any memory is set aside for the file. A negative limit counts as 0,
  // which lets only an empty file through.
  if (size > static_cast<std::uintmax_t>(std::max<std::int64_t>(maxBytes, 0))) {
    Log::Warning("BundleCache " + file->string() + " has " + std::to_string(size) + " bytes, more than the " +
                 std::to_string(maxBytes) + " its bundle may have: removed unread");
    std::filesystem::remove(*file, error);
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  Copy copy;
  copy.bytes.resize(static_cast<std::size_t>(size));
  Sha256Stream hash;
  // Hashing each piece just after it is read avoids a second pass over the bytes. A file of 2.5
  // MiB goes through in pieces of 1, 1 and 0.5 MiB.
  constexpr std::size_t CONST_Piece = std::size_t{1} << 20;
  for (std::size_t at = 0; at < copy.bytes.size() && in; at += CONST_Piece) {
    const std::size_t piece = std::min(CONST_Piece, copy.bytes.size() - at);
    in.read(copy.bytes.data() + at, static_cast<std::streamsize>(piece));
    hash.Update(std::string_view(copy.bytes).substr(at, static_cast<std::size_t>(in.gcount())));
  }
  // A failed open or a short read leaves the stream in a failed state, so a partly filled buffer
  // is never returned. An empty file skips the loop and is returned with the hash of no bytes.
  if (!in) return std::nullopt;
  copy.sha256 = hash.HexDigest();
  return copy;
}

bool BundleCache::Write(std::string_view name, std::string_view tag, std::string_view bytes) const {
  const auto file = File(name, tag);
  return file && WriteWholeFile(*file, bytes, "BundleCache");
}

void BundleCache::Remove(std::string_view name, std::string_view tag) const {
  if (const auto file = File(name, tag)) {
    std::error_code error;
    // The error code overload does not throw, and a file that is already gone is no error.
    std::filesystem::remove(*file, error);
  }
}

std::optional<BundleCache::Copy> BundleCache::ReadVersion(std::string_view name, int version,
                                                          std::int64_t maxBytes) const {
  return Read(name, VersionTag(version), maxBytes);
}

bool BundleCache::WriteVersion(std::string_view name, int version, std::string_view bytes) const {
  return Write(name, VersionTag(version), bytes);
}

std::optional<BundleCache::Copy> BundleCache::ReadHash(std::string_view name, std::string_view hash,
                                                       std::int64_t maxBytes) const {
  // The hash becomes part of the file name, so anything but a SHA-256 in hex is turned away before
  // a path is built. Here that is simply a miss, while WriteHash logs it.
  if (!IsSha256Hex(hash)) return std::nullopt;
  return Read(name, HashTag(hash), maxBytes);
}

bool BundleCache::WriteHash(std::string_view name, std::string_view hash, std::string_view bytes) const {
  if (!IsSha256Hex(hash)) {
    Log::Error("BundleCache refused the hash \"" + std::string(hash) + "\"");
    return false;
  }
  return Write(name, HashTag(hash), bytes);
}

void BundleCache::RemoveVersion(std::string_view name, int version) const {
  Remove(name, VersionTag(version));
}

void BundleCache::RemoveHash(std::string_view name, std::string_view hash) const {
  if (IsSha256Hex(hash)) Remove(name, HashTag(hash));
}

bool BundleCache::Clear() const {
  std::error_code error;
  // Takes the root folder itself away too. A root that does not exist counts as success.
  std::filesystem::remove_all(m_Root, error);
  if (error) Log::Error("BundleCache::Clear() " + error.message());
  return !error;
}

}  // namespace platform

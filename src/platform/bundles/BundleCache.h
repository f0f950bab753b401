#pragma once
// Downloaded bundles kept on disk, each under its name and either the version it was asked
// with or its content hash:
//
//   <root>/<bundle name>/version-<n>.bundle
//   <root>/<bundle name>/hash-<sha-256>.bundle
//
// Names come from manifests and servers: one that is not a plain bundle name
// (IsSafeBundleName) is refused and logged, so no path ever leaves the root. Files are
// written whole (a temporary file renamed into place), so a cut-off write is never read.
// A file is read only up to the bytes its bundle may have (BundleManifest::ByteLimit), and
// hashed as it is read.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class BundleCache {
 public:
  struct Copy {
    std::string bytes;
    std::string sha256;  // of the bytes, reckoned while reading them
  };

  explicit BundleCache(std::filesystem::path root) : m_Root(std::move(root)) {}
  const std::filesystem::path& Root() const { return m_Root; }

  // Nothing when there is no such copy, or when it is larger than `maxBytes`: such a copy
  // is not read, but logged and removed.
  std::optional<Copy> ReadVersion(std::string_view name, int version, std::int64_t maxBytes) const;
  bool WriteVersion(std::string_view name, int version, std::string_view bytes) const;
  std::optional<Copy> ReadHash(std::string_view name, std::string_view hash, std::int64_t maxBytes) const;
  bool WriteHash(std::string_view name, std::string_view hash, std::string_view bytes) const;
  // Forgets one cached copy (found to be spoiled).
  void RemoveVersion(std::string_view name, int version) const;
  void RemoveHash(std::string_view name, std::string_view hash) const;
  // Removes every cached bundle.
  bool Clear() const;

 private:
  std::optional<std::filesystem::path> File(std::string_view name, std::string_view tag) const;
  std::optional<Copy> Read(std::string_view name, std::string_view tag, std::int64_t maxBytes) const;
  bool Write(std::string_view name, std::string_view tag, std::string_view bytes) const;
  void Remove(std::string_view name, std::string_view tag) const;

  std::filesystem::path m_Root;
};

}  // namespace platform

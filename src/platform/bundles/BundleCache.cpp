#include "platform/bundles/BundleCache.h"

#include "platform/bundles/BundleName.h"
#include "platform/bundles/Sha256.h"
#include "platform/bundles/WholeFile.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <system_error>

namespace platform {

namespace {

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

std::optional<std::string> BundleCache::Read(std::string_view name, std::string_view tag) const {
  const auto file = File(name, tag);
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
  return Resources::ReadFile(*file);
}

bool BundleCache::Write(std::string_view name, std::string_view tag, std::string_view bytes) const {
  const auto file = File(name, tag);
  return file && WriteWholeFile(*file, bytes, "BundleCache");
}

void BundleCache::Remove(std::string_view name, std::string_view tag) const {
  if (const auto file = File(name, tag)) {
    std::error_code error;
    std::filesystem::remove(*file, error);
  }
}

std::optional<std::string> BundleCache::ReadVersion(std::string_view name, int version) const {
  return Read(name, VersionTag(version));
}

bool BundleCache::WriteVersion(std::string_view name, int version, std::string_view bytes) const {
  return Write(name, VersionTag(version), bytes);
}

std::optional<std::string> BundleCache::ReadHash(std::string_view name, std::string_view hash) const {
  if (!IsSha256Hex(hash)) return std::nullopt;
  return Read(name, HashTag(hash));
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
  std::filesystem::remove_all(m_Root, error);
  if (error) Log::Error("BundleCache::Clear() " + error.message());
  return !error;
}

}  // namespace platform

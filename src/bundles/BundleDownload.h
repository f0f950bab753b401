#pragma once
// One bundle on its way into memory: read from the copy that ships with the game, from the
// disk cache, or fetched from the bundle server (10 s time-out) and then cached. A fetched
// or cached bundle must match the content hash the manifest gives for it, hashed as its bytes
// arrive or are read, and may not pass its byte limit (the download is cut off there, a
// larger cached copy is not read); one that does not, or that cannot be had at all, is
// logged as a failed download and, when the game ships a copy of it, replaced by that copy.

#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleCache.h"
#include "platform/net/HttpClient.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zantho {

struct BundleSource {
  std::string m_FullName;
  // A server address, or the shipped file when m_IsShipped.
  std::string m_Url;
  bool m_IsShipped = false;
  bool m_IsManifest = false;
  // Cached under this version when set, else under m_CacheHash when that is set, else not cached.
  std::optional<int> m_CacheVersion;
  std::string m_CacheHash;
  // The manifest's content hash; a fetched ordinary bundle must match it.
  std::string m_ExpectedHash;
  // The most bytes a fetched or cached copy may have (BundleManifest::ByteLimit).
  std::int64_t m_MaxBytes = 0;
  // The shipped copy to fall back on; empty when the game ships none.
  std::filesystem::path m_ShippedFile;
};

class BundleDownload {
 public:
  static constexpr double CONST_TimeoutSec = 10.0;

  BundleDownload(BundleSource source, platform::BundleCache cache);

  // Looks at the request in flight; call once per frame.
  void Poll();
  bool IsDone() const { return m_Done; }
  // Why it failed; empty otherwise.
  const std::string& Error() const { return m_Error; }
  // The address the bundle finally came from (or was last asked at).
  const std::string& Url() const { return m_Url; }
  // The bundle once done; nullptr when the bytes were not a bundle.
  std::shared_ptr<platform::AssetBundle> TakeBundle() { return std::move(m_Bundle); }

 private:
  bool TryCache();
  void Fetch();
  void Accept(std::string bytes, bool fromServer);
  void Fail(const std::string& reason);
  void Finish(std::shared_ptr<platform::AssetBundle> bundle);

  BundleSource m_Source;
  platform::BundleCache m_Cache;
  std::string m_Url;
  std::shared_ptr<platform::HttpOperation> m_Request;
  std::shared_ptr<platform::AssetBundle> m_Bundle;
  std::string m_Error;
  bool m_Done = false;
};

}  // namespace zantho

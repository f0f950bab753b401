/*
 * Brings one bundle into memory and ends with m_Done set, whatever the outcome. The constructor
 * picks the route: a shipped file is read and finished on the spot, otherwise the disk cache is
 * tried and, if that yields nothing, a request is started that Poll completes later. Bytes go
 * through Accept to Finish, while failures go through Fail, which either records m_Error or
 * switches to the shipped copy. A started request is the one case that leaves the constructor
 * unfinished, so the owner keeps calling Poll until IsDone.
 */
#include "bundles/BundleDownload.h"

#include "platform/services/Log.h"
#include "platform/services/Resources.h"

namespace zantho {

namespace {

bool IsServerAddress(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

BundleDownload::BundleDownload(BundleSource source, platform::BundleCache cache)
    : m_Source(std::move(source)), m_Cache(std::move(cache)), m_Url(m_Source.m_Url) {
  if (m_Source.m_IsShipped) {
    std::optional<std::string> bytes = platform::Resources::ReadFile(m_Source.m_Url);
    if (!bytes) {
      m_Error = "no shipped copy at " + m_Source.m_Url;
      m_Done = true;
      return;
    }
    Accept(std::move(*bytes), false);
    return;
  }
  if (!TryCache()) Fetch();
}

bool BundleDownload::TryCache() {
  std::optional<platform::BundleCache::Copy> copy;
  if (m_Source.m_CacheVersion) {
    copy = m_Cache.ReadVersion(m_Source.m_FullName, *m_Source.m_CacheVersion, m_Source.m_MaxBytes);
  } else if (!m_Source.m_CacheHash.empty()) {
    copy = m_Cache.ReadHash(m_Source.m_FullName, m_Source.m_CacheHash, m_Source.m_MaxBytes);
  }
  if (!copy) return false;
  // A spoiled or outdated copy is forgotten and fetched again; it would otherwise be read
  // on every later run. The manifest has no hash to check, so it must at least be a bundle.
  const auto drop = [this](const std::string& why) {
    platform::Log::Warning("BundleDownload cached copy of " + m_Source.m_FullName + " " + why);
    if (m_Source.m_CacheVersion) {
      m_Cache.RemoveVersion(m_Source.m_FullName, *m_Source.m_CacheVersion);
    } else {
      m_Cache.RemoveHash(m_Source.m_FullName, m_Source.m_CacheHash);
    }
    return false;
  };
  if (!m_Source.m_IsManifest && copy->sha256 != m_Source.m_ExpectedHash)
    return drop("does not match its hash");
  std::shared_ptr<platform::AssetBundle> bundle =
      platform::AssetBundle::FromBytes(m_Source.m_FullName, std::move(copy->bytes));
  if (!bundle) return drop("is not a bundle");
  // Nothing was fetched, so Url() names the place in the cache from here on.
  m_Url = (m_Cache.Root() / m_Source.m_FullName).string();
  Finish(std::move(bundle));
  return true;
}

void BundleDownload::Fetch() {
  // With no base address set, the manager's URL is just the bundle name, such as "Android"; that
  // is failed here and never sent.
  if (!IsServerAddress(m_Url)) {
    Fail("no bundle server address");
    return;
  }
  // Without an expected hash the bytes could not be checked after arrival, so the download is not
  // even started.
  if (!m_Source.m_IsManifest && m_Source.m_ExpectedHash.empty()) {
    Fail("the manifest does not list it");
    return;
  }
  platform::HttpRequest request;
  request.m_Url = m_Url;
  request.m_ConnectTimeoutSec = CONST_TimeoutSec;
  request.m_TotalTimeoutSec = CONST_TimeoutSec;
  request.m_MaxResponseBytes = m_Source.m_MaxBytes;
  request.m_HashBody = true;
  m_Request = platform::HttpClient::Send(std::move(request));
}

void BundleDownload::Poll() {
  if (m_Done || !m_Request || !m_Request->IsDone()) return;
  // Moving the handle out leaves m_Request null, so a later Poll returns at once; the local keeps
  // the operation alive for the reads below.
  const std::shared_ptr<platform::HttpOperation> request = std::move(m_Request);
  if (request->IsNetworkError() || request->IsHttpError()) {
    Fail(request->Error());
    return;
  }
  const std::string& hash = request->BodySha256();
  if (!m_Source.m_IsManifest && hash != m_Source.m_ExpectedHash) {
    Fail("content hash " + hash + " differs from the manifest's " + m_Source.m_ExpectedHash);
    return;
  }
  Accept(request->TakeText(), true);
}

void BundleDownload::Accept(std::string bytes, bool fromServer) {
  std::shared_ptr<platform::AssetBundle> bundle =
      platform::AssetBundle::FromBytes(m_Source.m_FullName, std::move(bytes));
  // Bad server bytes go to Fail only when a shipped copy can replace them. Otherwise they end as a
  // null bundle with an empty m_Error, which BundleManager::Update turns into its own "not a valid
  // asset bundle" error.
  if (!bundle && fromServer && !m_Source.m_ShippedFile.empty()) {
    Fail("not a valid asset bundle");
    return;
  }
  // Stored only after the bytes have parsed as a bundle, and never for shipped bytes. The choice
  // of version before hash must stay the same as in TryCache, or the copy written here would not
  // be found on the next run.
  if (bundle && fromServer) {
    if (m_Source.m_CacheVersion) {
      m_Cache.WriteVersion(m_Source.m_FullName, *m_Source.m_CacheVersion, bundle->Bytes());
    } else if (!m_Source.m_CacheHash.empty()) {
      m_Cache.WriteHash(m_Source.m_FullName, m_Source.m_CacheHash, bundle->Bytes());
    }
  }
  Finish(std::move(bundle));
}

void BundleDownload::Fail(const std::string& reason) {
  if (m_Source.m_ShippedFile.empty()) {
    m_Error = reason;
    m_Done = true;
    return;
  }
  platform::Log::Error("Failed downloading bundle " + m_Source.m_FullName + " from " + m_Url + ": " + reason);
  platform::Log::Warning("BundleDownload uses the shipped copy of " + m_Source.m_FullName);
  m_Source.m_IsShipped = true;
  m_Url = m_Source.m_ShippedFile.string();
  std::optional<std::string> bytes = platform::Resources::ReadFile(m_Source.m_ShippedFile);
  // Clearing the path uses up the fallback, so this branch runs at most once per download.
  m_Source.m_ShippedFile.clear();
  if (!bytes) {
    m_Error = "no shipped copy at " + m_Url;
    m_Done = true;
    return;
  }
  Accept(std::move(*bytes), false);
}

void BundleDownload::Finish(std::shared_ptr<platform::AssetBundle> bundle) {
  m_Bundle = std::move(bundle);
  m_Done = true;
}

}  // namespace zantho

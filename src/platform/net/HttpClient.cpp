#include "platform/net/HttpClient.h"

#include "platform/net/CurlLibrary.h"
#include "platform/net/ExtraCaStore.h"
#include "platform/net/SystemCertificates.h"
#include "platform/net/UrlScheme.h"
#include "platform/services/Resources.h"
#include "platform/services/Sha256.h"
#include "platform/time/FrameLoop.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <optional>

namespace platform {
namespace {

// The opened library; only called once a request was sent, which opened it.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

}  // namespace

// Connections are kept per trust: one made while the extra CA file was trusted is never
// reused by a request sent under other trust.
struct HttpPool {
  CURLM* m_Multi = nullptr;
  std::filesystem::path m_ExtraCaFile;
  // Why the extra file cannot be trusted; empty when it can (or there is none).
  std::string m_TrustError;
  // The trust setting changed since: no new request joins, and it goes once idle.
  bool m_Retired = false;

  explicit HttpPool(std::filesystem::path extraCaFile)
      : m_Multi(Curl().multi_init()), m_ExtraCaFile(std::move(extraCaFile)) {
    if (m_ExtraCaFile.empty()) return;
    const std::optional<std::string> text = Resources::ReadFile(m_ExtraCaFile);
    if (!text || text->find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
      m_TrustError = "cannot read the trusted certificates of " + m_ExtraCaFile.string();
    }
  }
  ~HttpPool() {
    Curl().multi_cleanup(m_Multi);
    if (m_Store != nullptr) X509_STORE_free(m_Store);
  }
  HttpPool(const HttpPool&) = delete;
  HttpPool& operator=(const HttpPool&) = delete;

  // Every connection of the pool trusts one store, made at its first handshake: the
  // system's certificates parsed once (SystemCertificates) and the extra file's. Without
  // a parsed bundle (curl names none), the extra file's join what curl read itself.
  static CURLcode OnSslContext(CURL*, void* sslContext, void* user) {
    auto* self = static_cast<HttpPool*>(user);
    auto* context = static_cast<SSL_CTX*>(sslContext);
    if (!SystemCertificates::Begun()) {
      return AddExtraCaCertificates(SSL_CTX_get_cert_store(context), self->m_ExtraCaFile)
                 ? CURLE_OK
                 : CURLE_SSL_CACERT_BADFILE;
    }
    if (self->m_Store == nullptr) {
      X509_STORE* store = X509_STORE_new();
      // A certificate listed twice fails to be added; it is trusted all the same.
      for (X509* certificate : SystemCertificates::Get()) X509_STORE_add_cert(store, certificate);
      ERR_clear_error();
      if (!self->m_ExtraCaFile.empty() && !AddExtraCaCertificates(store, self->m_ExtraCaFile)) {
        X509_STORE_free(store);
        return CURLE_SSL_CACERT_BADFILE;
      }
      self->m_Store = store;
    }
    SSL_CTX_set1_cert_store(context, self->m_Store);
    return CURLE_OK;
  }

  X509_STORE* m_Store = nullptr;
};

// One request in flight: the curl handle and what must live as long as it does.
struct HttpTransfer {
  std::shared_ptr<HttpOperation> m_Operation;
  HttpPool* m_Pool = nullptr;
  CURL* m_Easy = nullptr;
  curl_slist* m_Headers = nullptr;
  std::array<char, CURL_ERROR_SIZE> m_ErrorBuffer{};
  bool m_TooLarge = false;
  std::optional<Sha256Stream> m_BodyHash;

  ~HttpTransfer() {
    if (m_Easy != nullptr) Curl().easy_cleanup(m_Easy);
    if (m_Headers != nullptr) Curl().slist_free_all(m_Headers);
  }

  void Finish(CURLcode result) {
    HttpOperation& op = *m_Operation;
    long status = 0;
    Curl().easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    op.m_Status = status;
    op.m_Done = true;
    if (result != CURLE_OK) {
      op.m_NetworkError = true;
      op.m_TimedOut = result == CURLE_OPERATION_TIMEDOUT;
      if (m_TooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        op.m_Error = "response too large";
      } else if (m_ErrorBuffer[0] != '\0') {
        op.m_Error = m_ErrorBuffer.data();
      } else {
        op.m_Error = Curl().easy_strerror(result);
      }
    } else if (status >= 400) {
      op.m_Error = op.m_StatusLine.empty() ? "HTTP " + std::to_string(status) : op.m_StatusLine;
    }
    if (result == CURLE_OK && m_BodyHash) op.m_BodySha256 = m_BodyHash->HexDigest();
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<HttpTransfer*>(user);
    std::string& body = self->m_Operation->m_Body;
    const size_t bytes = size * count;
    if (static_cast<std::int64_t>(body.size() + bytes) > self->m_Operation->m_Request.m_MaxResponseBytes) {
      self->m_TooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    body.append(data, bytes);
    if (self->m_BodyHash) self->m_BodyHash->Update(std::string_view(data, bytes));
    return bytes;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<HttpTransfer*>(user);
    const std::string_view line(data, size * count);
    // Each response (a redirect's too) begins with its status line; keep the last one.
    if (line.starts_with("HTTP/")) {
      std::string_view trimmed = line;
      while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == '\n')) trimmed.remove_suffix(1);
      self->m_Operation->m_StatusLine = std::string(trimmed);
      self->m_Operation->m_Body.clear();
      if (self->m_BodyHash) self->m_BodyHash->Restart();
    }
    return size * count;
  }

  static int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto* self = static_cast<HttpTransfer*>(user);
    if (total > 0) self->m_Operation->m_ExpectedBytes = total;
    return 0;
  }
};

namespace {

// curl reads 0 as "no time-out": a positive time-out, however small, is at least 1 ms (and
// one too long to count is about 24 days, longer than any request waits).
long Milliseconds(double seconds) {
  if (!(seconds > 0.0)) return 0L;
  constexpr double CONST_LongestMs = std::numeric_limits<int>::max();
  return std::max(1L, std::lround(std::min(seconds * 1000.0, CONST_LongestMs)));
}

struct ClientState {
  // The pool of the current trust is the last unless retired; retired ones go once idle.
  std::vector<std::unique_ptr<HttpPool>> m_Pools;
  std::map<CURL*, std::unique_ptr<HttpTransfer>> m_Transfers;
  std::filesystem::path m_ExtraCaFile;
  bool m_Polled = false;

  ~ClientState() {
    if (!CurlLibrary::IsOpen()) return;
    for (auto& [easy, transfer] : m_Transfers) Curl().multi_remove_handle(transfer->m_Pool->m_Multi, easy);
    m_Transfers.clear();
    m_Pools.clear();
    Curl().global_cleanup();
  }

  bool IsBusy(const HttpPool& pool) const {
    return std::any_of(m_Transfers.begin(), m_Transfers.end(),
                       [&pool](const auto& entry) { return entry.second->m_Pool == &pool; });
  }

  HttpPool& CurrentPool() {
    if (m_Pools.empty() || m_Pools.back()->m_Retired) {
      m_Pools.push_back(std::make_unique<HttpPool>(m_ExtraCaFile));
    }
    return *m_Pools.back();
  }

  void DropRetiredPools() {
    std::erase_if(
        m_Pools, [this](const std::unique_ptr<HttpPool>& pool) { return pool->m_Retired && !IsBusy(*pool); });
  }
};

ClientState& S() {
  static ClientState state;
  return state;
}

void Remove(CURL* easy) {
  const auto it = S().m_Transfers.find(easy);
  if (it == S().m_Transfers.end()) return;
  Curl().multi_remove_handle(it->second->m_Pool->m_Multi, easy);
  S().m_Transfers.erase(it);
}

void EnsurePolled() {
  if (S().m_Polled) return;
  S().m_Polled = true;
  FrameLoop::Pollers().Add([] { HttpClient::Poll(); });
}

// Starts parsing the bundle curl would read (its default, as a new handle names it); false
// when it names none.
bool BeginParsingSystemCertificates(CURL* easy) {
  if (SystemCertificates::Begun()) return true;
  char* bundle = nullptr;
  if (Curl().easy_getinfo(easy, CURLINFO_CAINFO, &bundle) != CURLE_OK || bundle == nullptr) return false;
  SystemCertificates::BeginParsing(bundle);
  return true;
}

std::unique_ptr<HttpTransfer> MakeTransfer(std::shared_ptr<HttpOperation> operation, HttpPool& pool) {
  auto transfer = std::make_unique<HttpTransfer>();
  transfer->m_Operation = std::move(operation);
  transfer->m_Pool = &pool;
  transfer->m_Easy = Curl().easy_init();
  const HttpRequest& request = transfer->m_Operation->Request();
  CURL* easy = transfer->m_Easy;
  if (easy == nullptr) return transfer;

  Curl().easy_setopt(easy, CURLOPT_URL, request.m_Url.c_str());
  Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request begun over TLS never goes on in the clear: no certificate would vouch for
  // the answer it ends with.
  Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     HasUrlScheme(request.m_Url, "https://") ? "https" : "http,https");
  Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // The platform's bundle is parsed once, beside the frames (SystemCertificates), and every
  // connection is given it through the pool's store: curl reads no bundle itself.
  if (BeginParsingSystemCertificates(easy)) {
    Curl().easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    Curl().easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->m_ErrorBuffer.data());
  Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  Curl().easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  Curl().easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  Curl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
  Curl().easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
  Curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  // An announced length past the limit fails before any byte of the body comes.
  Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.m_MaxResponseBytes));
  if (request.m_HashBody) transfer->m_BodyHash.emplace();
  Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.m_ConnectTimeoutSec));
  Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.m_TotalTimeoutSec));
  if (SystemCertificates::Begun() || !pool.m_ExtraCaFile.empty()) {
    Curl().easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &HttpPool::OnSslContext);
    Curl().easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &pool);
  }
  if (request.m_Method == HttpMethod::Post) {
    Curl().easy_setopt(easy, CURLOPT_POST, 1L);
    Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.m_Body.data());
    Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.m_Body.size()));
  }
  for (const auto& [name, value] : request.m_Headers) {
    transfer->m_Headers = Curl().slist_append(transfer->m_Headers, (name + ": " + value).c_str());
  }
  if (!request.m_ContentType.empty()) {
    transfer->m_Headers =
        Curl().slist_append(transfer->m_Headers, ("Content-Type: " + request.m_ContentType).c_str());
  }
  // curl would otherwise wait a second for "100 Continue" before sending a larger body.
  transfer->m_Headers = Curl().slist_append(transfer->m_Headers, "Expect:");
  Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->m_Headers);
  return transfer;
}

}  // namespace

float HttpOperation::Progress() const {
  if (m_Done) return 1.0f;
  if (m_ExpectedBytes <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(ReceivedBytes()) / static_cast<float>(m_ExpectedBytes));
}

void HttpOperation::Abort() {
  if (m_Done) return;
  for (auto& [easy, transfer] : S().m_Transfers) {
    if (transfer->m_Operation.get() != this) continue;
    // Keeps this operation alive past the erase below, even if the transfer held the last owner.
    const std::shared_ptr<HttpOperation> keep = transfer->m_Operation;
    Remove(easy);
    S().DropRetiredPools();
    break;
  }
  m_Done = true;
  m_NetworkError = true;
  m_Error = "Request aborted";
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request) {
  auto operation = std::make_shared<HttpOperation>(std::move(request));
  const auto refuse = [&operation](std::string error) {
    operation->m_Done = true;
    operation->m_NetworkError = true;
    operation->m_Error = std::move(error);
    return operation;
  };
  if (CurlLibrary::Get() == nullptr) return refuse("libcurl cannot be opened");
  EnsurePolled();
  HttpPool& pool = S().CurrentPool();
  // A request that was to trust the extra file fails rather than trusting less.
  if (!pool.m_TrustError.empty()) return refuse(pool.m_TrustError);
  std::unique_ptr<HttpTransfer> transfer = MakeTransfer(operation, pool);
  if (transfer->m_Easy == nullptr || Curl().multi_add_handle(pool.m_Multi, transfer->m_Easy) != CURLM_OK) {
    return refuse("cannot start the request");
  }
  CURL* easy = transfer->m_Easy;
  S().m_Transfers.emplace(easy, std::move(transfer));
  return operation;
}

std::shared_ptr<HttpOperation> HttpClient::Get(std::string url) {
  HttpRequest request;
  request.m_Url = std::move(url);
  return Send(std::move(request));
}

std::shared_ptr<HttpOperation> HttpClient::Post(std::string url, std::string body, std::string contentType) {
  HttpRequest request;
  request.m_Method = HttpMethod::Post;
  request.m_Url = std::move(url);
  request.m_Body = std::move(body);
  request.m_ContentType = std::move(contentType);
  return Send(std::move(request));
}

void HttpClient::PrepareTrust() {
  if (SystemCertificates::Begun() || CurlLibrary::Get() == nullptr) return;
  if (CURL* easy = Curl().easy_init()) {
    BeginParsingSystemCertificates(easy);
    Curl().easy_cleanup(easy);
  }
}

void HttpClient::SetExtraCaFile(std::filesystem::path file) {
  S().m_ExtraCaFile = std::move(file);
  // Read again on the next request, also when the name is the same.
  if (!S().m_Pools.empty()) S().m_Pools.back()->m_Retired = true;
  S().DropRetiredPools();
}
const std::filesystem::path& HttpClient::ExtraCaFile() { return S().m_ExtraCaFile; }

void HttpClient::Poll() {
  ClientState& s = S();
  if (s.m_Transfers.empty()) return;
  for (const auto& pool : s.m_Pools) {
    int running = 0;
    Curl().multi_perform(pool->m_Multi, &running);
    int queued = 0;
    while (CURLMsg* message = Curl().multi_info_read(pool->m_Multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto it = s.m_Transfers.find(message->easy_handle);
      if (it == s.m_Transfers.end()) continue;
      it->second->Finish(message->data.result);
      Remove(message->easy_handle);
    }
  }
  s.DropRetiredPools();
}

void HttpClient::WaitForActivity(int milliseconds) {
  for (const auto& pool : S().m_Pools) {
    if (!S().IsBusy(*pool)) continue;
    // Requests under older trust are rare and short-lived: waiting on one pool is enough.
    Curl().multi_poll(pool->m_Multi, nullptr, 0, std::max(0, milliseconds), nullptr);
    break;
  }
  Poll();
}

int HttpClient::InFlightCount() { return static_cast<int>(S().m_Transfers.size()); }

void HttpClient::Reset() {
  std::vector<std::shared_ptr<HttpOperation>> inFlight;
  for (auto& [easy, transfer] : S().m_Transfers) inFlight.push_back(transfer->m_Operation);
  for (auto& operation : inFlight) operation->Abort();
  SetExtraCaFile({});
}

}  // namespace platform

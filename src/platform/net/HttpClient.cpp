#include "platform/net/HttpClient.h"

#include "platform/services/Resources.h"
#include "platform/time/FrameLoop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <curl/curl.h>
#include <map>
#include <optional>

namespace platform {

// One request in flight: the curl handle and what must live as long as it does.
struct HttpTransfer {
  std::shared_ptr<HttpOperation> m_Operation;
  CURL* m_Easy = nullptr;
  curl_slist* m_Headers = nullptr;
  std::array<char, CURL_ERROR_SIZE> m_ErrorBuffer{};
  bool m_TooLarge = false;
  // Why the request could not be started; empty when it was.
  std::string m_StartError;

  ~HttpTransfer() {
    if (m_Easy != nullptr) curl_easy_cleanup(m_Easy);
    if (m_Headers != nullptr) curl_slist_free_all(m_Headers);
  }

  void Finish(CURLcode result) {
    HttpOperation& op = *m_Operation;
    long status = 0;
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    op.m_Status = status;
    op.m_Done = true;
    if (result != CURLE_OK) {
      op.m_NetworkError = true;
      op.m_TimedOut = result == CURLE_OPERATION_TIMEDOUT;
      if (m_TooLarge) {
        op.m_Error = "response too large";
      } else if (m_ErrorBuffer[0] != '\0') {
        op.m_Error = m_ErrorBuffer.data();
      } else {
        op.m_Error = curl_easy_strerror(result);
      }
    } else if (status >= 400) {
      op.m_Error = op.m_StatusLine.empty() ? "HTTP " + std::to_string(status) : op.m_StatusLine;
    }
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

long Milliseconds(double seconds) { return seconds > 0.0 ? std::lround(seconds * 1000.0) : 0L; }

struct ClientState {
  CURLM* m_Multi = nullptr;
  std::map<CURL*, std::unique_ptr<HttpTransfer>> m_Transfers;
  std::filesystem::path m_ExtraCaFile;
  // The platform's bundle followed by the extra file: handed to curl as the trusted set,
  // which curl also compares before reusing a connection made under other trust.
  std::optional<std::string> m_TrustedCertificates;
  bool m_Polled = false;

  ClientState() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
  }
  ~ClientState() {
    for (auto& [easy, transfer] : m_Transfers) curl_multi_remove_handle(m_Multi, easy);
    m_Transfers.clear();
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
  }
};

ClientState& S() {
  static ClientState state;
  return state;
}

void Remove(CURL* easy) {
  curl_multi_remove_handle(S().m_Multi, easy);
  S().m_Transfers.erase(easy);
}

void EnsurePolled() {
  if (S().m_Polled) return;
  S().m_Polled = true;
  FrameLoop::Pollers().Add([] { HttpClient::Poll(); });
}

// The platform's own certificates and the extra file's; nothing when the extra file
// cannot be read (a request that was to trust it then fails rather than trusting less).
std::optional<std::string> ReadTrustedCertificates(CURL* easy, const std::filesystem::path& extraFile) {
  std::optional<std::string> extra = Resources::ReadFile(extraFile);
  if (!extra || extra->find("-----BEGIN CERTIFICATE-----") == std::string::npos) return std::nullopt;
  char* platformFile = nullptr;
  curl_easy_getinfo(easy, CURLINFO_CAINFO, &platformFile);
  std::string trusted;
  if (platformFile != nullptr) trusted = Resources::ReadFile(platformFile).value_or("");
  return trusted + "\n" + *extra;
}

std::unique_ptr<HttpTransfer> MakeTransfer(std::shared_ptr<HttpOperation> operation) {
  auto transfer = std::make_unique<HttpTransfer>();
  transfer->m_Operation = std::move(operation);
  transfer->m_Easy = curl_easy_init();
  const HttpRequest& request = transfer->m_Operation->Request();
  CURL* easy = transfer->m_Easy;
  if (easy == nullptr) return transfer;

  curl_easy_setopt(easy, CURLOPT_URL, request.m_Url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->m_ErrorBuffer.data());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.m_ConnectTimeoutSec));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.m_TotalTimeoutSec));
  if (!S().m_ExtraCaFile.empty()) {
    if (!S().m_TrustedCertificates)
      S().m_TrustedCertificates = ReadTrustedCertificates(easy, S().m_ExtraCaFile);
    if (!S().m_TrustedCertificates) {
      transfer->m_StartError = "cannot read the trusted certificates of " + S().m_ExtraCaFile.string();
      return transfer;
    }
    curl_blob blob{S().m_TrustedCertificates->data(), S().m_TrustedCertificates->size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
  }
  if (request.m_Method == HttpMethod::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.m_Body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.m_Body.size()));
  }
  for (const auto& [name, value] : request.m_Headers) {
    transfer->m_Headers = curl_slist_append(transfer->m_Headers, (name + ": " + value).c_str());
  }
  if (!request.m_ContentType.empty()) {
    transfer->m_Headers =
        curl_slist_append(transfer->m_Headers, ("Content-Type: " + request.m_ContentType).c_str());
  }
  // curl would otherwise wait a second for "100 Continue" before sending a larger body.
  transfer->m_Headers = curl_slist_append(transfer->m_Headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->m_Headers);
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
    break;
  }
  m_Done = true;
  m_NetworkError = true;
  m_Error = "Request aborted";
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request) {
  auto operation = std::make_shared<HttpOperation>(std::move(request));
  EnsurePolled();
  std::unique_ptr<HttpTransfer> transfer = MakeTransfer(operation);
  if (transfer->m_Easy == nullptr || !transfer->m_StartError.empty() ||
      curl_multi_add_handle(S().m_Multi, transfer->m_Easy) != CURLM_OK) {
    operation->m_Done = true;
    operation->m_NetworkError = true;
    operation->m_Error = transfer->m_StartError.empty() ? "cannot start the request" : transfer->m_StartError;
    return operation;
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

void HttpClient::SetExtraCaFile(std::filesystem::path file) {
  S().m_ExtraCaFile = std::move(file);
  S().m_TrustedCertificates.reset();
}
const std::filesystem::path& HttpClient::ExtraCaFile() { return S().m_ExtraCaFile; }

void HttpClient::Poll() {
  ClientState& s = S();
  if (s.m_Transfers.empty()) return;
  int running = 0;
  curl_multi_perform(s.m_Multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(s.m_Multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto it = s.m_Transfers.find(message->easy_handle);
    if (it == s.m_Transfers.end()) continue;
    it->second->Finish(message->data.result);
    Remove(message->easy_handle);
  }
}

void HttpClient::WaitForActivity(int milliseconds) {
  if (!S().m_Transfers.empty()) curl_multi_poll(S().m_Multi, nullptr, 0, std::max(0, milliseconds), nullptr);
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

#pragma once
// HTTP and HTTPS requests that never block the frame. A request is started with Send (or
// Get / Post) and handed back as an operation; the client advances every operation in
// flight once per frame (it adds itself to FrameLoop::Pollers on first use), so a routine
// waits for one with `co_await WaitFor(operation)` and reads it on the main thread.
//
// Certificates are always verified by the platform's trust store. A deployment that runs
// its own server with a self-signed certificate names that certificate as an extra trusted
// CA (SetExtraCaFile); verification itself cannot be turned off, and a request sent over
// HTTPS follows no redirect to plain HTTP.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod m_Method = HttpMethod::Get;
  std::string m_Url;
  // Sent as it stands (POST only).
  std::string m_Body;
  // The Content-Type header of the body; none when empty.
  std::string m_ContentType;
  // Further request headers, name and value.
  std::vector<std::pair<std::string, std::string>> m_Headers;
  // Seconds; 0 leaves the library's defaults (connect: 300 s, total: none). Any positive
  // time-out waits at least a millisecond: it never becomes "none".
  double m_ConnectTimeoutSec = 0.0;
  double m_TotalTimeoutSec = 0.0;
  // A response body longer than this fails the request ("response too large"): at once when
  // its announced length is, else as soon as the bytes pass it.
  std::int64_t m_MaxResponseBytes = std::int64_t{512} * 1024 * 1024;
  // Reckon the body's SHA-256 as it arrives (BodySha256), so that a large download need not
  // be read again to be checked.
  bool m_HashBody = false;
};

class HttpOperation {
 public:
  explicit HttpOperation(HttpRequest request) : m_Request(std::move(request)) {}

  const HttpRequest& Request() const { return m_Request; }
  const std::string& Url() const { return m_Request.m_Url; }

  // True once the request has finished, failed or been aborted.
  bool IsDone() const { return m_Done; }
  // No usable response: no connection, name not found, TLS failure, time-out, aborted.
  bool IsNetworkError() const { return m_Done && m_NetworkError; }
  // A response came with a status of 400 or above.
  bool IsHttpError() const { return m_Done && !m_NetworkError && m_Status >= 400; }
  bool IsTimedOut() const { return m_TimedOut; }

  // The response status; 0 while none has come.
  long Status() const { return m_Status; }
  // The response body as received (bytes; the game's texts are UTF-8).
  const std::string& Text() const { return m_Body; }
  // Hands the body over without a copy; Text() is empty afterwards.
  std::string TakeText() { return std::move(m_Body); }
  // The SHA-256 of the whole body, once done, when the request asked for it (m_HashBody).
  const std::string& BodySha256() const { return m_BodySha256; }
  // Why it failed: the transport's message, or the status line for an HTTP error;
  // empty for a success.
  const std::string& Error() const { return m_Error; }

  // Download progress: bytes received and the announced length (-1 when unknown).
  std::int64_t ReceivedBytes() const { return static_cast<std::int64_t>(m_Body.size()); }
  std::int64_t ExpectedBytes() const { return m_ExpectedBytes; }
  // 0..1 of the announced length; 1 once done; 0 while the length is unknown.
  float Progress() const;

  // Ends the request now as a network error "Request aborted" (nothing when done).
  void Abort();

 private:
  friend class HttpClient;
  friend struct HttpTransfer;

  HttpRequest m_Request;
  bool m_Done = false;
  bool m_NetworkError = false;
  bool m_TimedOut = false;
  long m_Status = 0;
  std::string m_StatusLine;
  std::string m_Body;
  std::string m_BodySha256;
  std::string m_Error;
  std::int64_t m_ExpectedBytes = -1;
};

class HttpClient {
 public:
  static std::shared_ptr<HttpOperation> Send(HttpRequest request);
  static std::shared_ptr<HttpOperation> Get(std::string url);
  static std::shared_ptr<HttpOperation> Post(std::string url, std::string body, std::string contentType);

  // Opens the HTTP library and starts reading the platform's trusted certificates on a
  // thread of their own, for a run that will send requests: the first connection then
  // need not wait for them. (The first request does it otherwise.)
  static void PrepareTrust();
  // A PEM file of certificates trusted beside the platform's own; empty for none.
  // Applies to requests sent after the call.
  static void SetExtraCaFile(std::filesystem::path file);
  static const std::filesystem::path& ExtraCaFile();

  // Advances every request in flight without waiting; finished ones become done.
  // The frame loop calls it; tests and tools without a frame loop may call it directly.
  static void Poll();
  // Waits up to `milliseconds` for network activity (at once when none is in flight),
  // then polls. For tools, tests and headless runs that have no frame to keep.
  static void WaitForActivity(int milliseconds);
  static int InFlightCount();

  // Aborts every request in flight and forgets the extra CA file (tests).
  static void Reset();
};

}  // namespace platform

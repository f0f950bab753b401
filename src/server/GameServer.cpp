/*
 * Serves the game's operations and the bundle folder over HTTPS on the loopback address. Start
 * prepares everything and binds the port, then Run blocks in the listen loop until Stop is called
 * from another thread. A routed request first leaves the deadline watch; a game operation may then
 * be diverted by the configured misbehaviour, and otherwise answers in JSON through Answer, while
 * bundle requests skip both steps. Stop shares a flag, guarded by a mutex, with handlers parked in
 * WaitForStop, so they give their workers back.
 */
#include "server/GameServer.h"

#include "network/ServerRecordParse.h"
#include "network/ServerRecords.h"
#include "platform/services/Resources.h"
#include "server/SelfSignedCertificate.h"
#include "server/ServerCalendar.h"
#include "server/WorkerPool.h"

#include <chrono>
#include <cmath>
#include <httplib.h>
#include <sys/socket.h>

namespace zantho {

namespace {

constexpr const char* CONST_JsonType = "application/json; charset=utf-8";

// Used for unknown routes, missing bundles and the Cannot200 misbehaviour alike, e.g. "Cannot GET
// /nothing".
std::string CannotText(const httplib::Request& request) {
  return "Cannot " + request.method + " " + request.path;
}

}  // namespace

// The later initialisers read m_Settings, not the moved-from parameter, so m_Settings must stay
// declared before them in the class. The deadline is rounded to whole milliseconds: 10.0 seconds
// becomes 10000.
GameServer::GameServer(ServerSettings settings)
    : m_Settings(std::move(settings)),
      m_Bundles(m_Settings.m_BundleRoot),
      m_Deadlines(std::chrono::milliseconds(std::llround(m_Settings.m_RequestDeadlineSec * 1000.0))) {}

// Works also when Start failed or was never called, since Stop checks for a null server.
GameServer::~GameServer() { Stop(); }

bool GameServer::Start(std::string& error) {
  std::error_code made;
  std::filesystem::create_directories(m_Settings.m_DataDir, made);
  // The error code is tested, not the return value, which is also false when the folder already
  // exists.
  if (made) {
    error = "cannot make the data folder " + m_Settings.m_DataDir.string() + ": " + made.message();
    return false;
  }
  // The pair must be on disk before the server object is made, because its constructor loads both
  // files.
  if (!SelfSignedCertificate::Ensure(m_Settings.m_DataDir, error)) return false;
  if (!m_Uploads.Open(m_Settings.m_DataDir / UploadStore::CONST_FileName, error)) return false;

  const std::string certificate =
      (m_Settings.m_DataDir / SelfSignedCertificate::CONST_CertificateName).string();
  const std::string key = (m_Settings.m_DataDir / SelfSignedCertificate::CONST_KeyName).string();
  m_Server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
  // The constructor does not report a bad certificate or key itself; it only leaves the server
  // invalid.
  if (!m_Server->is_valid()) {
    error = "cannot use the certificate " + certificate;
    return false;
  }
  if (!m_Deadlines.Watch(m_Server->ssl_context())) {
    error = "cannot watch the connections' deadlines";
    return false;
  }
  // The library takes ownership of the returned pool and deletes it when listening ends.
  m_Server->new_task_queue = [] { return new WorkerPool(ServerSettings::CONST_MaxWorkers); };
  // The library refuses a longer body with 413 before a route runs; the error handler in AddRoutes
  // then words the answer.
  m_Server->set_payload_max_length(m_Settings.m_UploadLimit);
  // One request per connection: an idle kept-alive connection would hold a worker, and
  // with it a stop, until its time-out passed. The connection's deadline is so its request's.
  m_Server->set_keep_alive_max_count(1);
  // The library's default shares the port with any other listener (SO_REUSEPORT): a
  // second server would split the connections silently instead of failing to start.
  m_Server->set_socket_options([](socket_t socket) {
    const int yes = 1;
    // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  AddRoutes();
  // Port 0 lets the system choose. A failed bind gives -1 here or leaves m_Port at 0 in the other
  // branch, so the single test below catches both.
  if (m_Settings.m_Port == 0) {
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
  } else if (m_Server->bind_to_port("127.0.0.1", m_Settings.m_Port)) {
    m_Port = m_Settings.m_Port;
  }
  if (m_Port <= 0) {
    error = "cannot listen on 127.0.0.1 port " + std::to_string(m_Settings.m_Port);
    return false;
  }
  return true;
}

bool GameServer::Run() { return m_Server != nullptr && m_Server->listen_after_bind(); }

// The flag is set under the mutex so that a handler about to sleep in WaitForStop cannot miss the
// signal. It is never cleared: a request that reaches WaitForStop later passes straight through.
void GameServer::Stop() {
  {
    std::lock_guard lock(m_StopMutex);
    m_Stopping = true;
  }
  m_StopSignal.notify_all();
  if (m_Server != nullptr) m_Server->stop();
}

void GameServer::WaitForStop() {
  std::unique_lock lock(m_StopMutex);
  m_StopSignal.wait(lock, [this] { return m_Stopping; });
}

// The content is itself a text: tables are serialised first and travel as a string inside the
// outer JSON, so a client parses twice.
platform::Json GameServer::Envelope(bool success, int code, const std::string& message,
                                    const std::string& content) {
  StandardResponse envelope;
  envelope.Success = success;
  envelope.Code = code;
  envelope.Message = message;
  envelope.Content = content;
  return platform::ToJson(envelope);
}

// True means the response is complete and the caller must return at once. NoSuccess gives false
// because it only takes effect later, in Answer.
bool GameServer::Misbehave(const httplib::Request& request, httplib::Response& response) {
  switch (m_Settings.m_Misbehaviour) {
    case ServerMisbehaviour::Hang:
      WaitForStop();
      response.status = 503;
      return true;
    case ServerMisbehaviour::Cannot200:
      response.status = 200;
      response.set_content(CannotText(request), "text/plain; charset=utf-8");
      return true;
    case ServerMisbehaviour::NoSuccess:
    case ServerMisbehaviour::None:
      break;
  }
  return false;
}

void GameServer::Answer(httplib::Response& response, platform::Json body) {
  if (m_Settings.m_Misbehaviour == ServerMisbehaviour::NoSuccess) body.erase("Success");
  // Invalid UTF-8, for instance in a configured text, is replaced; the default handler would make
  // dump throw. The -1 keeps the output on one line.
  response.set_content(body.dump(-1, ' ', false, platform::Json::error_handler_t::replace), CONST_JsonType);
}

void GameServer::AddRoutes() {
  // A handler runs once its request has come whole: from then on the request deadline is met.
  const auto watched = [this](httplib::Server::Handler handler) {
    // The library keeps this wrapper after AddRoutes returns, so it owns its handler by value and
    // captures no local by reference.
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& answer) {
      m_Deadlines.RequestRead(request.ssl);
      handler(request, answer);
    };
  };
  const auto get = [&](const std::string& pattern, httplib::Server::Handler handler) {
    m_Server->Get(pattern, watched(std::move(handler)));
  };
  const auto post = [&](const std::string& pattern, httplib::Server::Handler handler) {
    m_Server->Post(pattern, watched(std::move(handler)));
  };
  get("/ServerInfo", [this](const httplib::Request& request, httplib::Response& response) {
    if (Misbehave(request, response)) return;
    // This record carries Success, Code and Message itself, so it is sent without an envelope.
    ServerInfoResObj info;
    info.Success = true;
    info.Code = 200;
    info.Message = "OK";
    info.ServerVersion = m_Settings.m_ServerVersion;
    info.NeedToUpdateClientVersion = m_Settings.m_NeedToUpdateClientVersion;
    info.RecommendToUpdateClientVersion = m_Settings.m_RecommendToUpdateClientVersion;
    info.StrategyNum = m_Settings.m_StrategyNum;
    Answer(response, platform::ToJson(info));
  });
  get("/VersionTable", [this](const httplib::Request& request, httplib::Response& response) {
    if (Misbehave(request, response)) return;
    ABSetupInfoListRoot table;
    table.List = m_Settings.m_Bundles;
    Answer(response, Envelope(true, 200, "OK", platform::ToJsonText(table)));
  });
  get("/CalanderInfo", [this](const httplib::Request& request, httplib::Response& response) {
    if (Misbehave(request, response)) return;
    // Worked out anew on each request: with an empty or invalid date setting the calendar moves on
    // at local midnight without a restart.
    std::optional<std::chrono::year_month_day> date = ServerCalendar::ParseDate(m_Settings.m_Date);
    const CalandarData calendar =
        ServerCalendar::Build(date ? *date : ServerCalendar::LocalToday(), m_Settings.m_CalendarDays);
    Answer(response, Envelope(true, 200, "OK", platform::ToJsonText(calendar)));
  });
  post("/UploadContent", [this](const httplib::Request& request, httplib::Response& response) {
    if (!Misbehave(request, response)) HandleUpload(request, response);
  });
  // The pattern is a regular expression, and its tail matches subfolders too.
  const std::string bundlePattern = std::string(BundleFiles::CONST_UrlPrefix) + ".*";
  get(bundlePattern, [this](const httplib::Request& request, httplib::Response& response) {
    HandleBundle(request, response);
  });
  // What the library refuses before a route sees it is said in the envelope of the game's
  // operations; a request that reached no route is answered as the game server would.
  const httplib::Server::HandlerWithResponse onError = [this](const httplib::Request& request,
                                                              httplib::Response& response) {
    // The library also calls this for error statuses set by handlers. A body means that the
    // handler has worded its own refusal, such as a 415 from HandleUpload, which must not be
    // overwritten.
    if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    std::string refusal;
    if (response.status == 413) {
      refusal = TooLargeText();
    } else if (response.status == 414) {
      refusal =
          "request line too long (limit " + std::to_string(CPPHTTPLIB_REQUEST_URI_MAX_LENGTH) + " bytes)";
    } else if (request.method.empty()) {
      // Without a method there is nothing for CannotText to name.
      refusal = "request line not understood";
    }
    if (refusal.empty()) {
      response.set_content(CannotText(request), "text/plain; charset=utf-8");
    } else {
      // Sent without Answer, so NoSuccess does not apply here. The refusal texts are plain ASCII,
      // which the strict dump accepts.
      response.set_content(Envelope(false, response.status, refusal, "").dump(), CONST_JsonType);
    }
    return httplib::Server::HandlerResponse::Handled;
  };
  m_Server->set_error_handler(onError);
}

std::string GameServer::TooLargeText() const {
  return "content too large (limit " + std::to_string(m_Settings.m_UploadLimit) + " bytes)";
}

// The checks run in order and the first that fails answers, with the same code as HTTP status and
// in the envelope. Nothing is stored before all have passed.
void GameServer::HandleUpload(const httplib::Request& request, httplib::Response& response) {
  const auto fail = [this, &response](int status, const std::string& message) {
    response.status = status;
    Answer(response, Envelope(false, status, message, ""));
  };
  // The limit itself is allowed: at the default, 16384 bytes pass and 16385 are refused.
  if (request.body.size() > m_Settings.m_UploadLimit) {
    fail(413, TooLargeText());
    return;
  }
  // Only the start is compared, so a charset may follow. A missing header reads as an empty text
  // and is refused.
  if (!request.get_header_value("Content-Type").starts_with("application/json")) {
    fail(415, "content type is not application/json");
    return;
  }
  UploadContentStructure upload;
  std::vector<std::string> wrongTypes;
  if (ParseServerRecord(request.body, upload, nullptr, &wrongTypes) != RecordParse::Parsed) {
    fail(400, "content is not a JSON upload");
    return;
  }
  // A body can parse and still have members of the wrong type; only the first of them is reported.
  if (!wrongTypes.empty()) {
    fail(400, wrongTypes.front() + " has the wrong type (a JSON string is expected)");
    return;
  }
  // Only the content is required; the author is stored as it came, even when empty.
  if (upload.Content.empty()) {
    fail(400, "content is empty");
    return;
  }
  if (!m_Uploads.Add(upload.Author, upload.Content)) {
    fail(500, "content could not be stored");
    return;
  }
  Answer(response, Envelope(true, 200, "stored", ""));
}

// A path that does not resolve and a file that cannot be read get the same 404, worded like that
// of an unknown route.
void GameServer::HandleBundle(const httplib::Request& request, httplib::Response& response) {
  const std::optional<std::filesystem::path> file = m_Bundles.Resolve(request.path);
  std::optional<std::string> content = file ? platform::Resources::ReadFile(*file) : std::nullopt;
  if (content) {
    response.set_content(std::move(*content), "application/octet-stream");
    return;
  }
  response.status = 404;
  response.set_content(CannotText(request), "text/plain; charset=utf-8");
}

}  // namespace zantho

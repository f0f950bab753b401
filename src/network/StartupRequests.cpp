/*
 * Fetches two start-up documents from the game server and reduces each outcome to an optional. A
 * shared coroutine builds the URL from the server directory and the operation name, waits for the
 * GET, then passes the finished request to a handler. The handler tests the transport, the parse
 * and the Success flag in that order and stops at the first that fails. The version table takes a
 * second stage: its handler yields only the inner text, which the row parsers decode separately.
 */
#include "network/StartupRequests.h"

#include "data/ZanthoConstant.h"
#include "network/NetworkUtility.h"
#include "network/ServerRecordParse.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"

namespace zantho {

namespace {

// The request has failed when either classification says so; both reasons are logged.
bool IsFailed(const platform::HttpOperation& request, std::string_view operation) {
  if (!NetworkUtility::CheckIsNetworkDebugLogError(request)) return false;
  platform::Log::Error(std::string(operation) + " req.error" + request.Error());
  return true;
}

// Passes no wrongTypes list, so a mistyped member keeps its default without a word in the log. A
// Success sent as a text, for example, stays false and the response is then turned down in
// HandleResponse.
template <class T>
std::optional<T> ParseResponse(const platform::HttpOperation& request, std::string_view operation) {
  T response;
  std::string error;
  switch (ParseServerRecord(request.Text(), response, &error)) {
    case RecordParse::Error:
      platform::Log::Warning(std::string(operation) + "() parse error " + error);
      return std::nullopt;
    case RecordParse::Empty:
      platform::Log::Warning(std::string(operation) + "() null == res");
      return std::nullopt;
    case RecordParse::Parsed:
      break;
  }
  return response;
}

// The response record of a finished request that succeeded; nothing, logged, otherwise.
template <class T>
std::optional<T> HandleResponse(const platform::HttpOperation& request, std::string_view operation,
                                std::string_view successFalseLine) {
  if (IsFailed(request, operation)) return std::nullopt;
  std::optional<T> response = ParseResponse<T>(request, operation);
  if (!response) return std::nullopt;
  if (!response->Success) {
    platform::Log::Warning(successFalseLine);
    return std::nullopt;
  }
  return response;
}

// Sends the operation's GET unless the internet is not reachable, then hands the handled
// outcome to the callback.
template <class T>
platform::Routine SendUnlessOffline(std::string operation,
                                    std::optional<T> (*handle)(const platform::HttpOperation&),
                                    std::function<void(std::optional<T>)> onDone) {
  if (NetworkUtility::IsNetworkDisable()) {
    // The callback runs offline too, so a caller waiting for an outcome can go on with its
    // fallback.
    onDone(std::nullopt);
    co_return;
  }
  const auto request =
      NetworkUtility::GenerateRequestGenericGet(ZanthoConstant::ServerURLDirectory() + operation);
  // The operation and onDone are taken by value so that the coroutine frame owns them across this
  // wait; references to a caller's temporaries could dangle by the time it resumes.
  co_await platform::WaitFor(request);
  onDone(handle(*request));
}

}  // namespace

std::optional<ServerInfoResObj> StartupRequests::HandleServerInfo(const platform::HttpOperation& request) {
  return HandleResponse<ServerInfoResObj>(request, "StartSendRequestServerInfo",
                                          "StartSendRequestServerInfo() res.Success=False");
}

std::optional<std::string> StartupRequests::HandleVersionTable(const platform::HttpOperation& request) {
  std::optional<StandardResponse> response = HandleResponse<StandardResponse>(
      request, "StartSendRequestVersionTable", "StartSendRequestVersionTable() res.SuccessFalse");
  if (!response) return std::nullopt;
  // The text is still undecoded JSON, so an empty or broken table gets through here and is found
  // by ParseVersionTableRows.
  return std::move(response->Content);
}

platform::Routine StartupRequests::StartSendRequestServerInfo(ServerInfoHandler onDone) {
  return SendUnlessOffline<ServerInfoResObj>("ServerInfo", &HandleServerInfo, std::move(onDone));
}

platform::Routine StartupRequests::StartSendRequestVersionTable(VersionTableHandler onDone) {
  return SendUnlessOffline<std::string>("VersionTable", &HandleVersionTable, std::move(onDone));
}

// An unreadable Content gives nothing, while a readable one with an empty List gives an empty
// vector, so callers can tell the two apart.
std::optional<std::vector<ABSetupInfo>> StartupRequests::ParseVersionTableRows(std::string_view content) {
  if (content.empty()) {
    platform::Log::Warning("ParseVersionTable() content error");
    return std::nullopt;
  }
  const std::optional<platform::Json> root = platform::ParseJson(content);
  if (!root || !root->is_object()) {
    platform::Log::Warning("ParseVersionTable() null == absetupVecRoot");
    return std::nullopt;
  }
  const auto list = root->find("List");
  if (list == root->end() || !list->is_array()) {
    platform::Log::Warning("ParseVersionTable() null == absetupVecRoot.List");
    return std::nullopt;
  }
  std::vector<ABSetupInfo> rows;
  for (const platform::Json& element : *list) {
    ABSetupInfo setup;
    if (!element.is_object() || !platform::FromJson(element, setup)) {
      platform::Log::Warning("ParseVersionTable() null == setup");
      // A bad element costs only itself: with a null second of three, the first and third are
      // still returned.
      continue;
    }
    rows.push_back(std::move(setup));
  }
  return rows;
}

bool StartupRequests::ParseVersionTable(std::string_view content,
                                        nlohmann::ordered_map<std::string, int>& versions) {
  const std::optional<std::vector<ABSetupInfo>> rows = ParseVersionTableRows(content);
  if (!rows) return false;
  for (const ABSetupInfo& setup : *rows) {
    // Rows A=1, B=2, A=3 added to an empty map leave A=1, B=2. The map's emplace takes its value
    // by rvalue reference, hence the temporary int made from the const Version.
    versions.emplace(setup.Key, int{setup.Version});  // keeps an entry already there
  }
  return true;
}

}  // namespace zantho

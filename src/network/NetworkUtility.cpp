/*
 * Builds GET and JSON POST requests from a common base and sends them through HttpClient, then
 * classifies their outcome. The time-outs are shared by the whole process and copied into a
 * request when it is built, so SetTimeouts affects requests made afterwards. Callers wait for the
 * returned operation before checking it, as an unfinished one counts as failed.
 */
#include "network/NetworkUtility.h"

#include "platform/services/Device.h"
#include "platform/services/Log.h"

namespace zantho {

namespace {

double s_ConnectTimeoutSec = NetworkUtility::CONST_DefaultConnectTimeoutSec;
double s_TotalTimeoutSec = NetworkUtility::CONST_DefaultTotalTimeoutSec;

// Both request kinds start here, which gives them the same time-outs and response size limit; the
// method is left at its default, and PostJsonText sets its own.
platform::HttpRequest BaseRequest(const std::string& url) {
  platform::HttpRequest request;
  request.m_Url = url;
  request.m_ConnectTimeoutSec = s_ConnectTimeoutSec;
  request.m_TotalTimeoutSec = s_TotalTimeoutSec;
  request.m_MaxResponseBytes = NetworkUtility::CONST_MaxResponseBytes;
  return request;
}

}  // namespace

void NetworkUtility::SetTimeouts(double connectSec, double totalSec) {
  s_ConnectTimeoutSec = connectSec;
  s_TotalTimeoutSec = totalSec;
}
double NetworkUtility::ConnectTimeoutSec() { return s_ConnectTimeoutSec; }
double NetworkUtility::TotalTimeoutSec() { return s_TotalTimeoutSec; }

void NetworkUtility::Reset() { SetTimeouts(CONST_DefaultConnectTimeoutSec, CONST_DefaultTotalTimeoutSec); }

std::shared_ptr<platform::HttpOperation> NetworkUtility::GenerateRequestGenericGet(const std::string& url) {
  return platform::HttpClient::Send(BaseRequest(url));
}

std::shared_ptr<platform::HttpOperation> NetworkUtility::PostJsonText(const std::string& url,
                                                                      std::string json) {
  platform::HttpRequest request = BaseRequest(url);
  request.m_Method = platform::HttpMethod::Post;
  request.m_Body = std::move(json);
  request.m_ContentType = "application/json; charset=utf-8";
  request.m_Headers.emplace_back("Accept", "application/json");
  return platform::HttpClient::Send(std::move(request));
}

bool NetworkUtility::IsNetworkDisable() {
  return platform::Device::Reachability() == platform::InternetReachability::NotReachable;
}

// The checks run from transport to content, and the first that applies sets the reason. On success
// errorStr is left untouched, so its text means something only when the result is true.
bool NetworkUtility::CheckIsNetworkError(const platform::HttpOperation& request, std::string& errorStr) {
  if (!request.IsDone() || request.IsNetworkError()) {
    // An operation still in flight gets a fixed text instead of its Error().
    errorStr = "isNetworkError " + (request.IsDone() ? request.Error() : std::string("request not finished"));
    return true;
  }
  if (request.IsHttpError()) {
    errorStr = "isHttpError " + request.Error();
    return true;
  }
  if (request.Text().empty()) {
    errorStr = "req.downloadHandler.text is empty " + request.Error();
    return true;
  }
  // A body starting with "Cannot" is a failure even when no HTTP error was reported; the match is
  // case-sensitive and looks at the start of the text alone.
  if (request.Text().starts_with("Cannot")) {
    errorStr = "StartsWith Cannot " + request.Text();
    return true;
  }
  return false;
}

bool NetworkUtility::CheckIsNetworkDebugLogError(const platform::HttpOperation& request) {
  std::string errorStr;
  const bool isError = CheckIsNetworkError(request, errorStr);
  if (isError) platform::Log::Error("CheckIsNetworkDebugLogError() req.error=" + errorStr);
  return isError;
}

}  // namespace zantho

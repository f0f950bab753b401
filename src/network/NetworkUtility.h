#pragma once
// Building requests to the game server and telling a failed one from a good one.

#include "platform/net/HttpClient.h"
#include "platform/services/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zantho {

class NetworkUtility {
 public:
  // The server operations have no time-out of their own in the protocol; these keep a
  // server that accepts and never answers from holding the player for ever.
  static constexpr double CONST_DefaultConnectTimeoutSec = 15.0;
  static constexpr double CONST_DefaultTotalTimeoutSec = 30.0;
  // The largest answer is a long calendar of a few hundred kilobytes; an answer past this
  // comes from a broken server and fails rather than filling the phone's memory.
  static constexpr std::int64_t CONST_MaxResponseBytes = std::int64_t{4} * 1024 * 1024;
  static void SetTimeouts(double connectSec, double totalSec);
  static double ConnectTimeoutSec();
  static double TotalTimeoutSec();
  // Back to the default time-outs (tests).
  static void Reset();

  static std::shared_ptr<platform::HttpOperation> GenerateRequestGenericGet(const std::string& url);
  // The record as JSON, sent as a UTF-8 body with the JSON content type.
  template <class T>
  static std::shared_ptr<platform::HttpOperation> GenerateRequestGenericPost(const std::string& url,
                                                                             const T& data) {
    return PostJsonText(url, platform::ToJsonText(data));
  }
  static std::shared_ptr<platform::HttpOperation> PostJsonText(const std::string& url, std::string json);

  static bool IsNetworkDisable();

  // True for a failed request, with the reason in errorStr (a request still in flight
  // counts as a transport error).
  static bool CheckIsNetworkError(const platform::HttpOperation& request, std::string& errorStr);
  // CheckIsNetworkError, logging the reason as an error.
  static bool CheckIsNetworkDebugLogError(const platform::HttpOperation& request);
};

}  // namespace zantho

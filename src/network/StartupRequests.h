#pragma once
// The two game-server operations of the start-up sequence: server information and the
// content version table. Each routine sends its request (unless the internet is not
// reachable), waits for it without blocking, and hands its outcome to the callback:
// nothing on any failure, which the caller answers with its fallback.

#include "network/ServerRecords.h"
#include "platform/core/Routine.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

class StartupRequests {
 public:
  using ServerInfoHandler = std::function<void(std::optional<ServerInfoResObj>)>;
  // The version table's Content text.
  using VersionTableHandler = std::function<void(std::optional<std::string>)>;

  static platform::Routine StartSendRequestServerInfo(ServerInfoHandler onDone);
  static platform::Routine StartSendRequestVersionTable(VersionTableHandler onDone);

  // The handling of a finished request (logged as each failure demands).
  static std::optional<ServerInfoResObj> HandleServerInfo(const platform::HttpOperation& request);
  static std::optional<std::string> HandleVersionTable(const platform::HttpOperation& request);

  // The bundles a version table's Content lists, in order; an element that is null or
  // not a bundle is skipped. Nothing when the Content cannot be read.
  static std::optional<std::vector<ABSetupInfo>> ParseVersionTableRows(std::string_view content);
  // Adds each listed bundle's version to `versions` unless its key is there already (the
  // first entry for a key wins). False when the Content cannot be read.
  static bool ParseVersionTable(std::string_view content, nlohmann::ordered_map<std::string, int>& versions);
};

}  // namespace zantho

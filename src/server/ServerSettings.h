#pragma once
// What zantho-server is told by its flags (or the same names in its settings file).

#include "network/ServerRecords.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zantho {

// Ways the server can be told to misbehave, so tests see the client survive them.
enum class ServerMisbehaviour {
  None,
  Hang,       // game operations take the request and never answer (until the server stops)
  Cannot200,  // game operations answer "Cannot <method> <path>" with status 200
  NoSuccess,  // responses leave out the Success member
};

struct ServerSettings {
  static constexpr int CONST_DefaultPort = 3102;
  static constexpr std::size_t CONST_DefaultUploadLimit = 16 * 1024;
  static constexpr int CONST_DefaultCalendarDays = 30;
  static constexpr double CONST_DefaultRequestDeadlineSec = 10.0;
  // Connections served at once; more wait for a worker. Each slow or idle one holds a
  // worker until its request deadline at the most.
  static constexpr std::size_t CONST_MaxWorkers = 512;

  int m_Port = CONST_DefaultPort;
  std::filesystem::path m_DataDir;
  // The folder served under /zantho/AssetBundles/ (one subfolder per platform).
  std::filesystem::path m_BundleRoot;

  std::string m_ServerVersion = "0.1.0";
  std::string m_NeedToUpdateClientVersion = "0.1.0";
  std::string m_RecommendToUpdateClientVersion = "0.1.0";
  // Sent as it stands (the protocol carries it as text).
  std::string m_StrategyNum;
  std::vector<ABSetupInfo> m_Bundles;

  std::size_t m_UploadLimit = CONST_DefaultUploadLimit;
  // Seconds a connection has from its first handshake step to its whole request (one a
  // connection); a client that is slower is cut off.
  double m_RequestDeadlineSec = CONST_DefaultRequestDeadlineSec;
  int m_CalendarDays = CONST_DefaultCalendarDays;
  // The server's day as yyyy-mm-dd; empty: today's local date.
  std::string m_Date;
  ServerMisbehaviour m_Misbehaviour = ServerMisbehaviour::None;
};

// The bundles the server announces when it is given no version table: the packaged ones it
// serves by default, at version 1, never above what the game ships, so a game uses its own
// copies; a deployment with newer bundles announces them with a version table.
std::vector<ABSetupInfo> DefaultBundleVersions();

}  // namespace zantho

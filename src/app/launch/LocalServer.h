#pragma once
// The local game and bundle server as a child process: started from its binary with an
// argument vector (never through a shell), ready once it has printed its "listening"
// line, and stopped with SIGTERM; it also stops by itself when the process that started it
// ends, even killed. The game runs one beside itself; tests run one on a free port.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace zantho {

struct GameSettings;

class LocalServer {
 public:
  static constexpr std::chrono::milliseconds CONST_DefaultReadyWait{5000};
  static constexpr std::chrono::milliseconds CONST_StopWait{5000};
  static constexpr std::string_view CONST_BinaryName = "zantho-server";
  static constexpr std::string_view CONST_CertificateName = "server.crt";
  static constexpr std::string_view CONST_OutputName = "server.log";

  struct Launch {
    std::filesystem::path binary;
    int port = 0;  // 0: the server takes a free one and names it in its listening line
    std::filesystem::path dataDir;
    std::vector<std::string> extraArguments;  // further server flags (--root, --version-table, ...)
    std::chrono::milliseconds readyWait = CONST_DefaultReadyWait;
  };

  LocalServer() = default;
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  ~LocalServer() { Stop(); }

  // The server binary that sits next to `program` (the running game or test).
  static std::filesystem::path BinaryBeside(const std::filesystem::path& program);
  // The running program's own file.
  static std::filesystem::path RunningProgram();

  // The game's own server: the binary beside the running game, the default port, a data
  // folder inside the game's.
  static Launch ForGame(const std::filesystem::path& gameDataDir);
  // Starts the game's server unless the settings play offline or name a server of their
  // own; the server's certificate (in its data folder) becomes the trusted one unless a
  // CA file is set. A server that does not come up is logged: the game then plays on its
  // shipped content, or on a server an earlier run left behind with that certificate.
  void StartBesideGame(GameSettings& settings, const std::filesystem::path& gameDataDir);

  // Starts the server and waits (bounded by launch.readyWait) for its listening line,
  // "listening on https://127.0.0.1:P/", in its output file (dataDir/server.log). False,
  // logged, when it cannot be started, ends early or stays silent; a started server is
  // stopped again then.
  bool Start(const Launch& launch);
  // SIGTERM, then a bounded wait; SIGKILL for a server that does not go. Nothing when
  // none runs.
  void Stop();

  bool Running() const { return m_Pid > 0; }
  pid_t Pid() const { return m_Pid; }
  // "https://127.0.0.1:P/" of a running server, with the port it listens on.
  std::string BaseUrl() const;
  int Port() const { return m_Port; }
  // The certificate the server made in its data folder, which clients trust.
  std::filesystem::path CertificateFile() const { return m_DataDir / CONST_CertificateName; }

 private:
  bool WaitForListening(std::chrono::milliseconds wait);

  pid_t m_Pid = -1;
  int m_Port = 0;
  std::filesystem::path m_DataDir;
};

}  // namespace zantho

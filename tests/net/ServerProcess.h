#pragma once
// A real zantho-server for a test: started on a free port with a fresh data folder,
// ready once it has printed its listening line, stopped with SIGTERM.

#include "platform/net/HttpClient.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace nettest {

class ServerProcess {
 public:
  // Starts the server with `arguments` besides --port 0 and --data-dir (unless
  // `dataDir` is given, a new temporary folder that goes with this object).
  explicit ServerProcess(std::vector<std::string> arguments = {}, std::filesystem::path dataDir = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool Ready() const { return m_Port > 0; }
  int Port() const { return m_Port; }
  // "https://127.0.0.1:P/"
  std::string BaseUrl() const;
  const std::filesystem::path& DataDir() const { return m_DataDir; }
  std::filesystem::path CertificateFile() const { return m_DataDir / "server.crt"; }
  // What the server printed (the listening line and any error text).
  std::string Output() const;

  // Sends `signal`, then gives the exit status (-1 when it had to be killed or never ran).
  int Stop(std::chrono::milliseconds wait = std::chrono::milliseconds(5000), int signal = SIGTERM);

 private:
  std::filesystem::path OutputFile() const { return m_DataDir / "server-output.log"; }

  pid_t m_Pid = -1;
  int m_Port = 0;
  bool m_OwnsDataDir = false;
  std::filesystem::path m_DataDir;
};

// A fresh temporary folder.
std::filesystem::path MakeTempDir(const std::string& stem);

// Polls the client until the request is done (at most `limit`); false when it is not.
bool Finish(const std::shared_ptr<platform::HttpOperation>& request,
            std::chrono::milliseconds limit = std::chrono::milliseconds(20000));

}  // namespace nettest

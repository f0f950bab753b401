/*
 * Runs a game server as a child process beside the game and points the game's settings at its
 * certificate. Start() spawns the program with its output going to a file in the data folder, then
 * reads that file again and again until the line naming the port appears, the child ends or time
 * runs out. The process id, port and data folder are shared by the methods; an id of zero or below
 * means that no child is held. StartBesideGame() may fill in the certificate file, so it has to
 * run before the settings are installed.
 */
#include "app/launch/LocalServer.h"

#include "app/launch/ChildProcess.h"
#include "app/launch/GameSettings.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <csignal>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zantho {
namespace {

constexpr std::chrono::milliseconds CONST_PollInterval{10};

// The port of the first complete "listening on https://127.0.0.1:P/" line; 0 when none.
int ListeningPort(std::string_view output) {
  constexpr std::string_view CONST_Listening = "listening on https://127.0.0.1:";
  const std::size_t at = output.find(CONST_Listening);
  if (at == std::string_view::npos) return 0;
  std::string_view rest = output.substr(at + CONST_Listening.size());
  // The slash and line break must be there already, since the file may be read while the server is
  // still writing: "31" of "3102" would otherwise pass for a port. For "3102/" and a line break,
  // `end` is 4 and the loop builds 3, 31, 310, 3102. At most five digits are taken, so the sum
  // cannot overflow, and 99999 falls to the range check below.
  const std::size_t end = rest.find("/\n");
  if (end == std::string_view::npos || end == 0 || end > 5) return 0;
  int port = 0;
  for (const char c : rest.substr(0, end)) {
    if (c < '0' || c > '9') return 0;
    port = port * 10 + (c - '0');
  }
  return port <= 65535 ? port : 0;
}

}  // namespace

std::filesystem::path LocalServer::BinaryBeside(const std::filesystem::path& program) {
  return program.parent_path() / CONST_BinaryName;
}

// Reads the Linux link to the running executable, which does not depend on argv[0] or the working
// folder. On failure the path is empty, and BinaryBeside() then gives the bare binary name.
std::filesystem::path LocalServer::RunningProgram() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

LocalServer::Launch LocalServer::ForGame(const std::filesystem::path& gameDataDir) {
  Launch launch;
  launch.binary = BinaryBeside(RunningProgram());
  launch.port = GameSettings::CONST_LocalServerPort;
  launch.dataDir = gameDataDir / "server";
  return launch;
}

void LocalServer::StartBesideGame(GameSettings& settings, const std::filesystem::path& gameDataDir) {
  // Offline play needs no server, and a server named by the user takes the place of the local one.
  if (settings.offline || settings.serverGiven) return;
  const Launch launch = ForGame(gameDataDir);
  const bool started = Start(launch);
  if (!started) {
    platform::Log::Warning("LocalServer: no local server started; the game plays on its packaged content");
  }
  // A server left running by an earlier run of this data folder (its game killed) holds
  // the port with this same certificate, so it is trusted as well; any other listener
  // fails the certificate check.
  const std::filesystem::path certificate = launch.dataDir / CONST_CertificateName;
  std::error_code ignored;
  // A certificate file chosen by the user is never replaced. After a failed start the file is used
  // only if it exists.
  if (settings.caFile.empty() && (started || std::filesystem::exists(certificate, ignored))) {
    settings.caFile = certificate.string();
  }
}

// Ends the server this class already holds before starting another, as there is room for one
// process id only. Succeeds only once the new server has reported its port; on each failure no
// child is left held.
bool LocalServer::Start(const Launch& launch) {
  Stop();
  std::error_code made;
  std::filesystem::create_directories(launch.dataDir, made);
  if (made) {
    platform::Log::Warning("LocalServer::Start() cannot make " + launch.dataDir.string() + ": " +
                           made.message());
    return false;
  }
  // Spawn() empties this file when it opens it for the child, so a listening line of an earlier
  // run does not stay in it.
  const std::filesystem::path output = launch.dataDir / CONST_OutputName;

  // Our own id, so that a server whose starter is killed or crashes ends too.
  std::vector<std::string> arguments{launch.binary.string(),      "--port",
                                     std::to_string(launch.port), "--data-dir",
                                     launch.dataDir.string(),     "--exit-with-parent",
                                     std::to_string(::getpid())};
  arguments.insert(arguments.end(), launch.extraArguments.begin(), launch.extraArguments.end());
  std::string error;
  const std::optional<pid_t> pid = ChildProcess::Spawn(std::move(arguments), output, error);
  if (!pid) {
    platform::Log::Warning("LocalServer::Start() cannot start " + launch.binary.string() + ": " + error);
    return false;
  }
  // Set before the wait, because WaitForListening() reads all three and Stop() needs the id to end
  // a child that never gets ready.
  m_Pid = *pid;
  m_Port = launch.port;
  m_DataDir = launch.dataDir;
  if (!WaitForListening(launch.readyWait)) {
    Stop();
    return false;
  }
  platform::Log::Info("LocalServer::Start() ready at " + BaseUrl() + " pid " + std::to_string(m_Pid));
  return true;
}

bool LocalServer::WaitForListening(std::chrono::milliseconds wait) {
  const std::filesystem::path output = m_DataDir / CONST_OutputName;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (true) {
    const std::optional<std::string> text = platform::Resources::ReadFile(output);
    // A file that cannot be read yet counts as empty. A requested port must match the reported
    // one; a requested port of 0 accepts whichever the server names, and it is stored for
    // BaseUrl().
    if (const int port = ListeningPort(text.value_or("")); port > 0 && (m_Port == 0 || port == m_Port)) {
      m_Port = port;
      return true;
    }
    if (ChildProcess::HasEnded(m_Pid)) {
      // HasEnded() has reaped the child, so its id may go to another process; clearing it keeps
      // the following Stop() from signalling that one.
      m_Pid = -1;
      platform::Log::Warning("LocalServer::Start() the server ended before listening: " + text.value_or(""));
      return false;
    }
    // Here the child is still running and its id stays set, so that Stop() in Start() can end it.
    if (std::chrono::steady_clock::now() >= deadline) {
      platform::Log::Warning("LocalServer::Start() no listening line within " + std::to_string(wait.count()) +
                             " ms from " + output.string());
      return false;
    }
    std::this_thread::sleep_for(CONST_PollInterval);
  }
}

void LocalServer::Stop() {
  // More than a shortcut: kill() with 0 signals the caller's whole process group, and with -1
  // every process it may signal.
  if (m_Pid <= 0) return;
  ::kill(m_Pid, SIGTERM);
  // Gives the server time to end by itself, and reaps it when it does. SIGKILL cannot be caught or
  // ignored, so the second wait is mainly there to reap the child.
  if (!ChildProcess::WaitForEnd(m_Pid, CONST_StopWait)) {
    platform::Log::Warning("LocalServer::Stop() no end after SIGTERM: killing " + std::to_string(m_Pid));
    ::kill(m_Pid, SIGKILL);
    ChildProcess::WaitForEnd(m_Pid, CONST_StopWait);
  }
  m_Pid = -1;
}

std::string LocalServer::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(m_Port) + "/"; }

}  // namespace zantho

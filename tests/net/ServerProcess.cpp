/*
 * Runs the server binary as a child process and tells a test when it can be used. The constructor
 * sends the child's output to a file in the data folder and rereads that file until the listening
 * line gives a port. Stop signals the child and collects its end, and the destructor calls it
 * before removing a folder that was made here.
 */
#include "ServerProcess.h"

#include "app/launch/ChildProcess.h"
#include "platform/services/Resources.h"

#include <atomic>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace nettest {

namespace {

constexpr std::string_view CONST_ListeningPrefix = "listening on https://127.0.0.1:";

// The port of a whole listening line in the output; 0 while there is none.
int ListeningPort(const std::string& output) {
  const size_t at = output.find(CONST_ListeningPrefix);
  // The file may be read while the line is still being written, so the closing slash and newline
  // must be there; otherwise port 54321 could be read as 54.
  if (at == std::string::npos || output.find("/\n", at) == std::string::npos) return 0;
  return std::stoi(output.substr(at + CONST_ListeningPrefix.size()));
}

}  // namespace

std::filesystem::path MakeTempDir(const std::string& stem) {
  static std::atomic<int> s_Count{0};
  // The process id keeps parallel test programs apart, and the counter keeps folders within one
  // program apart.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(s_Count++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

ServerProcess::ServerProcess(std::vector<std::string> arguments, std::filesystem::path dataDir) {
  m_OwnsDataDir = dataDir.empty();
  m_DataDir = m_OwnsDataDir ? MakeTempDir("zantho-net-server") : std::move(dataDir);
  std::filesystem::create_directories(m_DataDir);
  std::vector<std::string> all{ZANTHO_SERVER_BINARY, "--port", "0", "--data-dir", m_DataDir.string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::string error;
  const std::optional<pid_t> pid = zantho::ChildProcess::Spawn(std::move(all), OutputFile(), error);
  // The port stays 0 and the pid -1, so Ready() is false and Stop() sends no signal.
  if (!pid) return;
  m_Pid = *pid;
  // Waits for the listening line, the server's end, or ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    m_Port = ListeningPort(Output());
    if (m_Port > 0 || zantho::ChildProcess::HasEnded(m_Pid)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ServerProcess::~ServerProcess() {
  Stop();
  if (m_OwnsDataDir) std::filesystem::remove_all(m_DataDir);
}

std::string ServerProcess::Output() const { return platform::Resources::ReadFile(OutputFile()).value_or(""); }

std::string ServerProcess::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(m_Port) + "/"; }

int ServerProcess::Stop(std::chrono::milliseconds wait, int signal) {
  if (m_Pid <= 0) return -1;
  // Clearing the pid first makes a second Stop, such as the destructor's, return -1 without
  // signalling a process already collected.
  const pid_t pid = std::exchange(m_Pid, -1);
  ::kill(pid, signal);
  std::optional<int> status = zantho::ChildProcess::WaitForEnd(pid, wait);
  if (!status) {
    ::kill(pid, SIGKILL);
    zantho::ChildProcess::WaitForEnd(pid, wait);
    return -1;
  }
  return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

bool Finish(const std::shared_ptr<platform::HttpOperation>& request, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
    platform::HttpClient::WaitForActivity(20);
  }
  return request->IsDone();
}

}  // namespace nettest

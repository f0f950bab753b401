#include "ServerProcess.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace nettest {

namespace {

constexpr std::string_view CONST_ListeningPrefix = "listening on https://127.0.0.1:";

}  // namespace

std::filesystem::path MakeTempDir(const std::string& stem) {
  static std::atomic<int> s_Count{0};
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
  std::vector<std::string> all{ZANTHO_SERVER_BINARY, "--port", "0", "--data-dir", m_DataDir.string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  const int spawned = ::posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  m_OutputFd = pipeFds[0];
  if (spawned != 0) {
    m_Pid = -1;
    return;
  }
  // Reads until the listening line, the end of the output, or ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd waiting{m_OutputFd, POLLIN, 0};
    if (::poll(&waiting, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t got = ::read(m_OutputFd, buffer, sizeof buffer);
    if (got <= 0) break;
    m_Output.append(buffer, static_cast<size_t>(got));
    const size_t at = m_Output.find(CONST_ListeningPrefix);
    if (at != std::string::npos && m_Output.find("/\n", at) != std::string::npos) {
      m_Port = std::stoi(m_Output.substr(at + CONST_ListeningPrefix.size()));
      break;
    }
  }
}

ServerProcess::~ServerProcess() {
  Stop();
  if (m_OutputFd >= 0) ::close(m_OutputFd);
  if (m_OwnsDataDir) std::filesystem::remove_all(m_DataDir);
}

std::string ServerProcess::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(m_Port) + "/"; }

int ServerProcess::Stop(std::chrono::milliseconds wait, int signal) {
  if (m_Pid <= 0) return -1;
  ::kill(m_Pid, signal);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  int status = 0;
  while (::waitpid(m_Pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(m_Pid, SIGKILL);
      ::waitpid(m_Pid, &status, 0);
      m_Pid = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  m_Pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Finish(const std::shared_ptr<platform::HttpOperation>& request, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
    platform::HttpClient::WaitForActivity(20);
  }
  return request->IsDone();
}

}  // namespace nettest

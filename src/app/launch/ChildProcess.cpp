/*
 * Starts a child with posix_spawn and later polls for its end with waitpid. The process id is the
 * only link between the two steps; nothing is kept here, so the caller holds the id and must wait
 * on it, or the ended child stays a zombie.
 */
#include "app/launch/ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zantho {

// The arguments are taken by value because posix_spawn wants pointers to writable characters; argv
// points into these strings, so they must not change before the call.
std::optional<pid_t> ChildProcess::Spawn(std::vector<std::string> arguments,
                                         const std::filesystem::path& outputFile, std::string& error) {
  if (arguments.empty()) {
    error = "no program";
    return std::nullopt;
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  // Has to follow the opening of standard output: it copies that descriptor, so both streams share
  // one file and one write position.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  // posix_spawn takes argv[0] as a path without searching PATH, and returns the error number
  // itself rather than setting errno.
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    error = std::strerror(spawned);
    return std::nullopt;
  }
  return pid;
}

// The child is asked about before the deadline is checked, so a wait of zero still makes one
// check; HasEnded() relies on this. The result is the raw wait status, not the exit code.
std::optional<int> ChildProcess::WaitForEnd(pid_t pid, std::chrono::milliseconds wait) {
  constexpr std::chrono::milliseconds CONST_PollInterval{10};
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (true) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    // Not our child (or reaped before): there is nothing left to wait for.
    if (done < 0 && errno != EINTR) return 0;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(CONST_PollInterval);
  }
}

}  // namespace zantho

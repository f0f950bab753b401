#pragma once
// Starting a program as a child process from an argument vector (never through a shell),
// its output and errors going to one file, and waiting for it to end.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zantho {

class ChildProcess {
 public:
  // Runs arguments[0] with the rest as its arguments; standard input is /dev/null. The
  // child's id, or nothing (with the reason in `error`) when it could not be started.
  static std::optional<pid_t> Spawn(std::vector<std::string> arguments,
                                    const std::filesystem::path& outputFile, std::string& error);
  // Waits for the child to end, at most `wait`; its wait status when it did.
  static std::optional<int> WaitForEnd(pid_t pid, std::chrono::milliseconds wait);
  // Whether the child has ended (reaped then), without waiting.
  static bool HasEnded(pid_t pid) { return WaitForEnd(pid, std::chrono::milliseconds(0)).has_value(); }
};

}  // namespace zantho

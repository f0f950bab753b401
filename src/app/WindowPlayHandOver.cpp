// zantho: without the window's libraries; a run with a window becomes zantho-window.

#include "app/WindowPlay.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/services/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace zantho {

namespace {

constexpr const char* CONST_WindowProgram = "zantho-window";

}  // namespace

void HandOverToWindowProgram(char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // The link gives the running program's own folder, whatever the working directory. If it cannot
  // be read, argv[0] serves: "bin/zantho" gives "bin/zantho-window".
  const std::filesystem::path program =
      (error ? std::filesystem::path(argv[0]).parent_path() : self.parent_path()) / CONST_WindowProgram;
  // On success execv replaces this process and does not return, so the warning is reached only
  // after a failure.
  execv(program.c_str(), argv);
  platform::Log::Warning("cannot start " + program.string() + " (" + std::strerror(errno) + ")");
}

// Passes on only the frame count; the window options have no effect here.
std::int64_t PlayWithWindow(const WindowRun&, std::int64_t frames) {
  platform::Log::Info("no window: running headless");
  return platform::HeadlessBackend::RunRealTime(frames);
}

}  // namespace zantho

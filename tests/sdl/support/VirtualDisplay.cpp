#include "VirtualDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace platform::test {
namespace {

struct State {
  bool tried = false;
  pid_t pid = 0;
  std::string problem;
};

State& S() {
  static State state;
  return state;
}

// SDL opens the X and GL libraries itself and closes them when video stops; a leak they keep
// for the process then has no module name to be suppressed by (tests/sdl/lsan-sdl.supp).
// Held open here, they keep their names.
void HoldXLibraries() {
  for (const char* library :
       {"libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6", "libXfixes.so.3", "libXrandr.so.2",
        "libXss.so.1", "libXinerama.so.1", "libXrender.so.1", "libxkbcommon.so.0", "libX11-xcb.so.1",
        "libxcb.so.1", "libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_NOW | RTLD_NODELETE);
  }
}

bool DisplayTaken(int number) {
  std::error_code error;
  return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number), error) ||
         std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock", error);
}

class StopAtEnd : public testing::Environment {
 public:
  void TearDown() override { VirtualDisplay::Stop(); }
};
testing::Environment* const s_StopAtEnd = testing::AddGlobalTestEnvironment(new StopAtEnd);

}  // namespace

bool VirtualDisplay::Ensure() {
  State& s = S();
  if (s.tried) return s.pid != 0;
  s.tried = true;
  for (int number = 90 + static_cast<int>(::getpid() % 50); number < 200; ++number) {
    if (DisplayTaken(number)) continue;
    const std::string display = ":" + std::to_string(number);
    std::vector<std::string> args{"Xvfb", display, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) {
      s.problem = "Xvfb could not be started";
      return false;
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::error_code error;
    while (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number), error)) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid || std::chrono::steady_clock::now() > giveUp) {
        pid = 0;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Another program's server may have made that socket while ours failed on its lock.
    int status = 0;
    if (pid != 0 && waitpid(pid, &status, WNOHANG) == pid) pid = 0;
    if (pid == 0) continue;  // lost a race for that number, or it failed: try the next
    s.pid = pid;
    HoldXLibraries();
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Xvfb has no GPU: draw with the software renderer, as the speed targets assume.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    return true;
  }
  if (s.problem.empty()) s.problem = "no free display number";
  return false;
}

const std::string& VirtualDisplay::Problem() { return S().problem; }

void VirtualDisplay::Stop() {
  State& s = S();
  if (s.pid == 0) return;
  kill(s.pid, SIGTERM);
  int status = 0;
  waitpid(s.pid, &status, 0);
  s.pid = 0;
}

}  // namespace platform::test

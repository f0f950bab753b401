#include "server/ParentWatch.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#else
#include <chrono>
#include <thread>
#endif

namespace zantho {
namespace {

void StopNow(pid_t parent) {
  std::fprintf(stderr, "zantho-server: process %d is gone: stopping\n", static_cast<int>(parent));
  ::kill(::getpid(), SIGTERM);
}

}  // namespace

void StopWhenParentEnds(pid_t parent) {
#ifdef __linux__
  // The kernel signals us when the parent ends; a parent that ended before this call has
  // already handed us to another process, which the check below sees.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) StopNow(parent);
#else
  std::thread([parent] {
    while (::getppid() == parent) std::this_thread::sleep_for(std::chrono::seconds(1));
    StopNow(parent);
  }).detach();
#endif
}

}  // namespace zantho

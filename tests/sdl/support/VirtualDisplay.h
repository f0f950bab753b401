#pragma once
// The window tests run on a virtual X display of their own: Xvfb started on a free
// display number for the whole test program, stopped at its end. Without Xvfb the
// window tests skip.

#include <string>

namespace platform::test {

class VirtualDisplay {
 public:
  // Starts Xvfb the first time; false when it cannot be started (the reason in Problem()).
  static bool Ensure();
  static const std::string& Problem();
  static void Stop();
};

// Skips the current test when there is no display for a window.
#define SDL_TEST_NEEDS_DISPLAY()                                                             \
  do {                                                                                       \
    if (!::platform::test::VirtualDisplay::Ensure())                                         \
      GTEST_SKIP() << "no virtual display: " << ::platform::test::VirtualDisplay::Problem(); \
  } while (false)

}  // namespace platform::test

#pragma once
// What every fuzz entry shares: a quiet console (readers log every bad row, which would
// slow the fuzzer to a crawl) and a way to stop on a broken property.

#include "platform/services/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void QuietConsole() {
  static const bool quiet = (platform::Log::SetConsoleEnabled(false), true);
  (void)quiet;
}

// A property the parser promises does not hold: stop as a crash would, so the fuzzer keeps the input.
[[noreturn]] inline void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz

#pragma once
// The main of the benchmarks that open the game's own scenes: quiet logs, the game's
// component types, then the benchmarks asked for on the command line.

#include "app/ComponentTypes.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>

namespace bench {

inline int RunGameBenchmarks(int argc, char** argv) {
  platform::Log::SetConsoleEnabled(false);
  zantho::RegisterComponentTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

/*
 * Turns the system clock's time into local ticks.
 */
#include "progress/LocalTicks.h"

#include <chrono>
#include <ctime>

namespace zantho {

int64_t CurrentLocalTicks() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, CONST_TicksPerSecond>>>(
          now.time_since_epoch());
  // The zone offset is in seconds, so it is scaled first: at UTC+1, 3600 becomes 36,000,000,000
  // ticks.
  return CONST_UnixEpochTicks + sinceEpoch.count() +
         static_cast<int64_t>(local.tm_gmtoff) * CONST_TicksPerSecond;
}

}  // namespace zantho

/*
 * Turns the system clock into local-time ticks counted from year 1, and such ticks into a calendar
 * day. ShortDateText applies no time zone, since the offset is already inside the ticks.
 */
#include "progress/LocalTicks.h"

#include <chrono>
#include <cstdio>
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
  // The offset is the one in force at this moment: at UTC+2 it adds 7200 * 10,000,000 ticks.
  return CONST_UnixEpochTicks + sinceEpoch.count() +
         static_cast<int64_t>(local.tm_gmtoff) * CONST_TicksPerSecond;
}

std::string ShortDateText(int64_t ticks) {
  const int64_t fromEpoch = ticks - CONST_UnixEpochTicks;
  // Whole days, rounded towards the past for moments before 1970.
  const int64_t days = fromEpoch / CONST_TicksPerDay - (fromEpoch % CONST_TicksPerDay < 0 ? 1 : 0);
  // One tick before 1970 divides to day 0 with remainder -1, giving day -1: 1969/12/31.
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace zantho

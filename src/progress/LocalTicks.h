#pragma once
// Moments saved in the player record: ticks of 100 ns since 0001-01-01 in local time.

#include <cstdint>
#include <string>

namespace zantho {

inline constexpr int64_t CONST_TicksPerSecond = 10'000'000;
inline constexpr int64_t CONST_TicksPerDay = CONST_TicksPerSecond * 60 * 60 * 24;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr int64_t CONST_UnixEpochTicks = 621'355'968'000'000'000;

int64_t CurrentLocalTicks();
// The day of a moment in ticks as "yyyy/mm/dd" (the game's short date).
std::string ShortDateText(int64_t ticks);

}  // namespace zantho

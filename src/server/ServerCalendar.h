#pragma once
// The calendar the server hands out: its DateKey is the server's day, and Days runs
// from yesterday on (the client reads Days[shift] as yesterday, Days[shift + 1] as
// today), each day's activity fixed by its date so every client sees the same one.

#include "data/ZanthoStaticDataCalandar.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zantho {

class ServerCalendar {
 public:
  // "yyyy-mm-dd"; nothing for a text that is not a real date.
  static std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
  static std::string DateKey(std::chrono::year_month_day date);
  static std::chrono::year_month_day LocalToday();
  // `days` consecutive days starting the day before `today`.
  static CalandarData Build(std::chrono::year_month_day today, int days);
  // The activity of a day, or nothing for a day without one.
  static std::optional<std::string> ActivityOf(std::chrono::sys_days day);
};

}  // namespace zantho

/*
 * Builds the calendar from dates alone, with nothing stored or drawn at random, so a day keeps its
 * activity across requests and restarts. Build counts days since 1970-01-01, and ActivityOf
 * chooses by the remainders of that number. ParseDate and LocalToday supply the starting day.
 */
#include "server/ServerCalendar.h"

#include "data/Calander.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace zantho {

std::optional<std::chrono::year_month_day> ServerCalendar::ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Needed because from_chars accepts a minus sign for the signed year: "-123-01-01" would
  // otherwise get through.
  for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
  }
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  const auto read = [&text](std::size_t at, std::size_t length, auto& out) {
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + length, out);
    return error == std::errc{} && end == begin + length;
  };
  if (!read(0, 4, year) || !read(5, 2, month) || !read(8, 2, day)) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                         std::chrono::day{day}};
  // Refuses days that do not exist, such as 2023-02-29 or month 13.
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string ServerCalendar::DateKey(std::chrono::year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::chrono::year_month_day ServerCalendar::LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: 124 and 2 mean March 2024.
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::optional<std::string> ServerCalendar::ActivityOf(std::chrono::sys_days day) {
  const auto& activities = EnumNames<CalanderActivity>::s_Entries;
  const long number = day.time_since_epoch().count();
  // The % operator keeps the sign, and days before 1970 are negative: -1 with modulo 3 gives -1,
  // then 2 after the correction.
  const auto positive = [](long value, long modulo) {
    return static_cast<std::size_t>(((value % modulo) + modulo) % modulo);
  };
  // Two days in three carry an activity.
  if (positive(number, 3) == 0) return std::nullopt;
  // The table must not be empty. Adding or removing entries changes the activity of existing
  // dates.
  return std::string(activities[positive(number, static_cast<long>(activities.size()))].m_Name);
}

CalandarData ServerCalendar::Build(std::chrono::year_month_day today, int days) {
  CalandarData calendar;
  calendar.Valid = true;
  calendar.DateKey = DateKey(today);
  // Going through sys_days carries over month ends: for 2024-03-01 the first day is 2024-02-29.
  const std::chrono::sys_days first = std::chrono::sys_days{today} - std::chrono::days{1};
  for (int i = 0; i < days; ++i) {
    CalandarDayData day;
    if (const auto activity = ActivityOf(first + std::chrono::days{i})) {
      day.Valid = true;
      day.ActivityKey = *activity;
    }
    // A day without an activity is added too, so that the index keeps matching the date.
    calendar.Days.push_back(std::move(day));
  }
  return calendar;
}

}  // namespace zantho

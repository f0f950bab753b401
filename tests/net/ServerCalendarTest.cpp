// The server's calendar day: which texts name a day, and the days it hands out.

#include "data/Calander.h"
#include "server/ServerCalendar.h"

#include <gtest/gtest.h>

namespace {

using zantho::ServerCalendar;

TEST(ServerCalendarTest, OnlyRealDatesInTheirOneFormRead) {
  // The refused rows fail for one of two reasons. Month 13, month 00 and 29 February in 2026,
  // which is no leap year, name no day, though 2028-02-29 does. The rest break the form;
  // "-026-01-01" even has the right length of ten, so counting characters would not catch it.
  const std::vector<std::pair<std::string, bool>> cases{
      {"2026-03-01", true},  {"2028-02-29", true},   {"2026-02-29", false}, {"2026-13-01", false},
      {"2026-00-10", false}, {"2026-1-01", false},   {"-026-01-01", false}, {"2026-01-0x", false},
      {"2026/01/01", false}, {" 2026-01-01", false}, {"", false},           {"2026-01-01 ", false},
  };
  for (const auto& [text, reads] : cases) {
    const auto date = ServerCalendar::ParseDate(text);
    EXPECT_EQ(date.has_value(), reads) << text;
    if (date) {
      // An accepted text must come back unchanged, which gives a day a single spelling.
      EXPECT_EQ(ServerCalendar::DateKey(*date), text);
    }
  }
}

TEST(ServerCalendarTest, DaysRunFromYesterdayAcrossMonthAndYearEnds) {
  const auto newYear = ServerCalendar::ParseDate("2027-01-01");
  ASSERT_TRUE(newYear);
  const zantho::CalandarData calendar = ServerCalendar::Build(*newYear, 40);
  EXPECT_TRUE(calendar.Valid);
  EXPECT_EQ(calendar.DateKey, "2027-01-01");
  ASSERT_EQ(calendar.Days.size(), 40u);
  // The same day seen from the next day's calendar sits one place earlier.
  const auto nextDay = ServerCalendar::ParseDate("2027-01-02");
  const zantho::CalandarData later = ServerCalendar::Build(*nextDay, 40);
  // Starts at 1 because the first day has already dropped out of the later calendar: Days[1] here
  // is later.Days[0], and Days[39] is later.Days[38].
  for (size_t i = 1; i < calendar.Days.size(); ++i) {
    EXPECT_EQ(later.Days[i - 1].Valid, calendar.Days[i].Valid) << i;
    EXPECT_EQ(later.Days[i - 1].ActivityKey, calendar.Days[i].ActivityKey) << i;
  }
  for (const auto& day : calendar.Days) {
    EXPECT_EQ(day.Valid, zantho::EnumFromName<zantho::CalanderActivity>(day.ActivityKey).has_value());
  }
  // Zero days is a legal request and gives an empty list.
  EXPECT_TRUE(ServerCalendar::Build(*newYear, 0).Days.empty());
}

}  // namespace

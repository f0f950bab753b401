// The room's calendar from the server: the registry, the two store entries, the logs.

#include "ProtocolFixture.h"
#include "SilentPort.h"

#include "data/Calander.h"
#include "network/CalanderRequest.h"

#include <ctime>

namespace {

using zantho::CalanderRequest;
using zantho::ZanthoConstant;
using zantho::ZanthoStaticData;

// The usual path through a test: plant values in the store or the held calendar, start a server
// with chosen arguments, run one whole request through Fetch, then read both places back.
class CalanderRequestTest : public nettest::ProtocolTest {
 protected:
  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }
  // An absent entry reads as -1, which cannot be mistaken for a shift reset to 0.
  static int Shift() { return Store().GetInt(ZanthoConstant::PrefsKey_CalanderShift, -1); }
  static std::string DateStr() { return Store().GetString(ZanthoConstant::PrefsKey_CalanderDateStr); }
  // Checks only that the routine ends; a failed request ends too, so the tests check the outcome
  // themselves.
  void Fetch() { EXPECT_TRUE(RunToEnd(CalanderRequest::StartRequestCalanderInfo())); }
};

TEST_F(CalanderRequestTest, ANewServerDayIsStoredAndResetsTheShift) {
  const auto server = StartServer({"--date", "2026-03-01", "--calendar-days", "4"});
  ASSERT_TRUE(server->Ready()) << server->Output();
  // An older day with a shift of 5: the fetched day differs, so the date is overwritten and the
  // shift goes back to 0.
  Store().SetString(ZanthoConstant::PrefsKey_CalanderDateStr, "2026-02-27");
  Store().SetInt(ZanthoConstant::PrefsKey_CalanderShift, 5);
  Fetch();
  EXPECT_TRUE(ZanthoStaticData::s_CalenderIsRequested);
  EXPECT_TRUE(ZanthoStaticData::IsCalanderValid());
  EXPECT_EQ(ZanthoStaticData::s_FetchedCalander.DateKey, "2026-03-01");
  ASSERT_EQ(ZanthoStaticData::s_FetchedCalander.Days.size(), 4u);
  EXPECT_EQ(DateStr(), "2026-03-01");
  EXPECT_EQ(Shift(), 0);
  EXPECT_EQ(m_Log.Count(platform::LogLevel::Warning) + m_Log.Count(platform::LogLevel::Error), 0);

  // The same day again: the shift moved on by sessions stays.
  Store().SetInt(ZanthoConstant::PrefsKey_CalanderShift, 1);
  Fetch();
  EXPECT_TRUE(m_Log.Contains("ParseCalanderData() dateKey is the same"));
  EXPECT_EQ(Shift(), 1);

  // With shift 1, yesterday is day 1 of the four, so the day after tomorrow is past the end.
  const auto& days = ZanthoStaticData::s_FetchedCalander.Days;
  // Today is one past yesterday, so with shift 1 it is days[2]. A day that is not valid must give
  // an empty key.
  EXPECT_EQ(ZanthoStaticData::FetchCalanderKeyToday(), days[2].Valid ? days[2].ActivityKey : "");
  EXPECT_EQ(ZanthoStaticData::FetchCalanderKey(1 + 3), "");

  // The first server is still running, so the new date shows that the next fetch reached this one.
  const auto nextDay = StartServer({"--date", "2026-03-02", "--calendar-days", "4"});
  Fetch();
  EXPECT_EQ(DateStr(), "2026-03-02");
  EXPECT_EQ(Shift(), 0);
  EXPECT_EQ(ZanthoStaticData::s_FetchedCalander.DateKey, "2026-03-02");
}

TEST_F(CalanderRequestTest, TheStoredDayOfAnEarlierRunKeepsItsShift) {
  const auto server = StartServer({"--date", "2026-03-01"});
  // Nothing has been fetched in this test yet, so the day has to be recognised from the store
  // entry for the shift of 2 to survive.
  Store().SetString(ZanthoConstant::PrefsKey_CalanderDateStr, "2026-03-01");
  Store().SetInt(ZanthoConstant::PrefsKey_CalanderShift, 2);
  Fetch();
  EXPECT_EQ(ZanthoStaticData::s_FetchedCalander.DateKey, "2026-03-01");
  EXPECT_EQ(Shift(), 2);
}

TEST_F(CalanderRequestTest, TheServerDayFollowsItsDateAndDaysRunFromYesterday) {
  const auto server = StartServer();
  Fetch();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Ten characters of date and the terminator fit in 16.
  char today[16];
  std::strftime(today, sizeof today, "%Y-%m-%d", &local);
  const zantho::CalandarData& calendar = ZanthoStaticData::s_FetchedCalander;
  EXPECT_EQ(calendar.DateKey, today);
  ASSERT_EQ(calendar.Days.size(), 30u);
  int withActivity = 0;
  for (const auto& day : calendar.Days) {
    if (!day.Valid) {
      EXPECT_EQ(day.ActivityKey, "");
      continue;
    }
    ++withActivity;
    EXPECT_TRUE(zantho::EnumFromName<zantho::CalanderActivity>(day.ActivityKey).has_value())
        << day.ActivityKey;
  }
  // Both kinds of day must occur among the 30: some with an activity and some without.
  EXPECT_GT(withActivity, 0);
  EXPECT_LT(withActivity, 30);
}

TEST_F(CalanderRequestTest, FailuresMarkTheCalendarRequestedAndKeepWhatIsHeld) {
  struct Case {
    std::vector<std::string> misbehaviour;  // empty: no server
    std::vector<platform::LogLine> lines;
  };
  using platform::LogLevel;
  // The first answer is not JSON, so a parse error is followed by the warning for the null result.
  // The second parses but reports no success, and logs a single line.
  const std::vector<Case> cases{
      {{"--misbehave", "cannot-200"},
       {{LogLevel::Error, "StartRequestCalanderInfo() parse error response=Cannot GET /CalanderInfo"},
        {LogLevel::Warning, "StartRequestCalanderInfo() null == res"}}},
      {{"--misbehave", "no-success"}, {{LogLevel::Warning, "StartRequestCalanderInfo() res.Success=False"}}},
  };
  for (const Case& c : cases) {
    // The reset comes before the held date is planted and the log is cleared, so it cannot disturb
    // either.
    zantho::ResetProcessState();
    ZanthoStaticData::s_FetchedCalander.DateKey = "held";
    m_Log.Clear();
    const auto server = StartServer(c.misbehaviour);
    Fetch();
    EXPECT_TRUE(ZanthoStaticData::s_CalenderIsRequested);
    EXPECT_EQ(ZanthoStaticData::s_FetchedCalander.DateKey, "held");
    EXPECT_EQ(m_Log.Lines(), c.lines);
  }
  zantho::ResetProcessState();
  m_Log.Clear();
  // The third failure: nothing listens at this address. Only the start of the logged line is
  // compared.
  zantho::ZanthoConstant::SetServerURLDirectory("https://127.0.0.1:" + std::to_string(nettest::ClosedPort()) +
                                                "/");
  Fetch();
  EXPECT_TRUE(ZanthoStaticData::s_CalenderIsRequested);
  EXPECT_TRUE(m_Log.ContainsPrefix("StartRequestCalanderInfo() req.error"));
  EXPECT_EQ(m_Log.Count(platform::LogLevel::Error), 1);
}

TEST_F(CalanderRequestTest, ContentsThatAreNotTaken) {
  struct Case {
    std::string content;
    std::vector<platform::LogLine> lines;
  };
  using platform::LogLevel;
  // Text that is not JSON logs the parse error and then the null content; the JSON value null does
  // parse, so it logs only the second. The last case is read in full but marks itself as not
  // valid.
  const std::vector<Case> cases{
      {"garbage",
       {{LogLevel::Error, "ParseCalanderData() parse error "},
        {LogLevel::Error, "ParseCalanderData() null == content"}}},
      {"null", {{LogLevel::Error, "ParseCalanderData() null == content"}}},
      {R"({"Valid":false,"DateKey":"2026-01-01","Days":[]})",
       {{LogLevel::Warning, "ParseCalanderData() content.Valid == false"}}},
  };
  for (const Case& c : cases) {
    ZanthoStaticData::s_FetchedCalander = {};
    ZanthoStaticData::s_FetchedCalander.Valid = true;
    ZanthoStaticData::s_FetchedCalander.DateKey = "held";
    m_Log.Clear();
    EXPECT_FALSE(CalanderRequest::ParseCalanderData(c.content)) << c.content;
    EXPECT_EQ(ZanthoStaticData::s_FetchedCalander.DateKey, "held") << c.content;
    EXPECT_EQ(m_Log.Lines(), c.lines) << c.content;
    // A refused calendar must not leave its date in the store, or a later good answer for that day
    // would be taken for one already seen.
    EXPECT_FALSE(Store().HasKey(ZanthoConstant::PrefsKey_CalanderDateStr));
  }
}

}  // namespace

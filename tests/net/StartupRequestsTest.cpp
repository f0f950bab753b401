// Server information and the version table, as the start-up sequence asks for them.

#include "ProtocolFixture.h"
#include "SilentPort.h"

#include "network/StartupRequests.h"

#include <fstream>

namespace {

using zantho::ABSetupInfo;
using zantho::ServerInfoResObj;
using zantho::StartupRequests;

class StartupRequestsTest : public nettest::ProtocolTest {
 protected:
  // The callback writes into locals captured by reference, so the routine has to be finished
  // before this returns. `called` tells a callback that got nothing from one that never ran, since
  // `got` is empty in both cases.
  std::optional<ServerInfoResObj> AskServerInfo() {
    std::optional<ServerInfoResObj> got;
    bool called = false;
    EXPECT_TRUE(
        RunToEnd(StartupRequests::StartSendRequestServerInfo([&](std::optional<ServerInfoResObj> info) {
          called = true;
          got = std::move(info);
        })));
    EXPECT_TRUE(called);
    return got;
  }
  // The same pattern as for the server information, but the table comes back as raw text: parsing
  // is a separate step that a test does itself.
  std::optional<std::string> AskVersionTable() {
    std::optional<std::string> got;
    bool called = false;
    EXPECT_TRUE(
        RunToEnd(StartupRequests::StartSendRequestVersionTable([&](std::optional<std::string> content) {
          called = true;
          got = std::move(content);
        })));
    EXPECT_TRUE(called);
    return got;
  }
};

TEST_F(StartupRequestsTest, ServerInfoCarriesTheAnnouncedVersions) {
  const auto server = StartServer({"--server-version", "9.8.7", "--need-update-version", "1.4.0",
                                   "--recommend-update-version", "1.5.0", "--strategy-num", "42"});
  ASSERT_TRUE(server->Ready()) << server->Output();
  const std::optional<ServerInfoResObj> info = AskServerInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->Success);
  EXPECT_EQ(info->ServerVersion, "9.8.7");
  EXPECT_EQ(info->NeedToUpdateClientVersion, "1.4.0");
  EXPECT_EQ(info->RecommendToUpdateClientVersion, "1.5.0");
  EXPECT_EQ(info->StrategyNumValue(), 42);
  // A good answer leaves the log quiet, so a test that later looks for a warning or error line
  // finds one only because of its own failure.
  EXPECT_EQ(m_Log.Count(platform::LogLevel::Warning) + m_Log.Count(platform::LogLevel::Error), 0);
}

// The text is kept as the server sent it, and only StrategyNumValue turns it into a number. The
// whole text has to be an integer: "12abc" gives 0 and not 12, and "3.5" gives 0 and not 3.
TEST_F(StartupRequestsTest, AStrategyNumThatIsNotADecimalIntegerReadsAsZero) {
  for (const std::string text : {"many", "3.5", "12abc", ""}) {
    const auto server = StartServer({"--strategy-num", text});
    ASSERT_TRUE(server->Ready()) << server->Output();
    const std::optional<ServerInfoResObj> info = AskServerInfo();
    ASSERT_TRUE(info.has_value()) << text;
    EXPECT_EQ(info->StrategyNum, text);
    EXPECT_EQ(info->StrategyNumValue(), 0) << text;
  }
}

TEST_F(StartupRequestsTest, EveryFailureOfServerInfoEndsInTheFallbackWithItsLogLine) {
  struct Case {
    std::vector<std::string> misbehaviour;  // empty: no server at all
    std::string expectedLine;               // a line that begins so
  };
  // The rows differ in how far the exchange gets: no connection at all, an answer whose body is a
  // "Cannot" text, an answer that does not report success, and a connection with no answer. The
  // first and the last end in the same log line, because both count as network errors.
  const std::vector<Case> cases{
      {{}, "CheckIsNetworkDebugLogError() req.error=isNetworkError "},
      {{"--misbehave", "cannot-200"},
       "CheckIsNetworkDebugLogError() req.error=StartsWith Cannot Cannot GET /ServerInfo"},
      {{"--misbehave", "no-success"}, "StartSendRequestServerInfo() res.Success=False"},
      {{"--misbehave", "hang"}, "CheckIsNetworkDebugLogError() req.error=isNetworkError "},
  };
  for (const Case& c : cases) {
    // Two rows expect the same line, so without this the hanging server could pass on what the
    // closed port left in the log.
    m_Log.Clear();
    // Short time-outs only where the server is silent: a loaded machine may take a while to answer.
    const bool silent = c.misbehaviour.size() == 2 && c.misbehaviour[1] == "hang";
    // The size is checked before element 1 is read because the row without a server has no
    // arguments. Both time-outs are set again on each pass, so the short pair cannot carry over to
    // a later row.
    zantho::NetworkUtility::SetTimeouts(silent ? 0.5 : 15.0, silent ? 1.0 : 30.0);
    std::unique_ptr<nettest::ServerProcess> server;
    if (c.misbehaviour.empty()) {
      zantho::ZanthoConstant::SetServerURLDirectory(
          "https://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/");
    } else {
      server = StartServer(c.misbehaviour);
      ASSERT_TRUE(server->Ready()) << server->Output();
    }
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(AskServerInfo().has_value()) << c.expectedLine;
    if (silent) {
      // Only the hanging server is timed: this shows that the shortened time-outs end the request,
      // not merely that it fails at some point.
      EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    }
    EXPECT_TRUE(m_Log.ContainsPrefix(c.expectedLine)) << c.expectedLine;
    const bool transportOrRoute = c.expectedLine.starts_with("CheckIsNetworkDebugLogError");
    // Checked in both directions. An answer without success was still received, so it must not log
    // the req.error line, while the other three rows must. For example, the "no-success" row
    // begins with "StartSendRequestServerInfo()", which makes the expected value false.
    EXPECT_EQ(m_Log.ContainsPrefix("StartSendRequestServerInfo req.error"), transportOrRoute)
        << c.expectedLine;
  }
}

// Game-server answers are small: one far beyond any real answer is a broken server, and it
// fails the request rather than being read into memory whole.
TEST_F(StartupRequestsTest, AnAnswerFarLargerThanAnyServerResponseFails) {
  const std::filesystem::path dir = nettest::MakeTempDir("zantho-net-large");
  // The sizes are 262,144 and 6,291,456 bytes. They test both sides of CONST_MaxResponseBytes only
  // while that limit lies between them, so a change of the limit may call for other sizes here.
  for (const std::size_t versionBytes : {std::size_t{256} * 1024, std::size_t{6} * 1024 * 1024}) {
    m_Log.Clear();
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // server starts and reads the file. Opening it again on the second pass truncates the first
    // content. A run of plain letters needs no escaping, so the length sent is the length expected
    // back.
    std::ofstream(dir / "server.toml") << "server-version = \"" << std::string(versionBytes, 'v') << "\"\n";
    const auto server = StartServer({"--settings", (dir / "server.toml").string()});
    ASSERT_TRUE(server->Ready()) << server->Output();
    const std::optional<ServerInfoResObj> info = AskServerInfo();
    const bool tooLarge = versionBytes > zantho::NetworkUtility::CONST_MaxResponseBytes;
    EXPECT_EQ(info.has_value(), !tooLarge) << versionBytes;
    if (info) {
      EXPECT_EQ(info->ServerVersion.size(), versionBytes);
    }
    // Compared with `tooLarge` rather than just expected, so the small answer must also not log
    // the line.
    EXPECT_EQ(m_Log.Contains("CheckIsNetworkDebugLogError() req.error=isNetworkError response too large"),
              tooLarge)
        << versionBytes;
  }
  std::filesystem::remove_all(dir);
}

TEST_F(StartupRequestsTest, OfflineNoRequestIsSent) {
  const auto server = StartServer();
  // A server is up and running, so the offline state is the only reason left for the request not
  // to be made.
  platform::Device::SetOffline(true);
  bool called = false;
  platform::Routine routine =
      StartupRequests::StartSendRequestVersionTable([&](std::optional<std::string> content) {
        called = true;
        EXPECT_FALSE(content.has_value());
      });
  // Stepped by hand instead of run to its end: a single step must both call back with nothing and
  // finish the routine, which leaves no room for waiting on a request. The in-flight count
  // confirms that none was started.
  routine.Step();
  EXPECT_TRUE(routine.Done());
  EXPECT_TRUE(called);
  EXPECT_EQ(platform::HttpClient::InFlightCount(), 0);
}

TEST_F(StartupRequestsTest, AVersionTableNamingAKeyTwiceKeepsTheFirstVersion) {
  const std::filesystem::path dir = nettest::MakeTempDir("zantho-net-table");
  std::ofstream(dir / "table.json")
      << R"({"List":[{"Key":"ab_localization","Version":3,"ReleaseTiming":"KeepLoaded"},)"
      << R"({"Key":"ab_strategylist","Version":5,"ReleaseTiming":"LoadByDemand"},)"
      << R"({"Key":"ab_localization","Version":9,"ReleaseTiming":"Expired"}]})";
  const auto server = StartServer({"--version-table", (dir / "table.json").string()});
  ASSERT_TRUE(server->Ready()) << server->Output();
  const std::optional<std::string> content = AskVersionTable();
  ASSERT_TRUE(content.has_value());

  const auto rows = StartupRequests::ParseVersionTableRows(*content);
  // The rows keep the repeated key, so there are three of them. Dropping the later duplicate
  // happens only when the versions are gathered into the map below.
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[1].ReleaseTiming, "LoadByDemand");

  // The map starts with an entry the table does not name, to show that parsing adds to what is
  // there and does not replace it. The table then adds ab_localization with 3, adds
  // ab_strategylist with 5, and its second ab_localization with 9 changes nothing. An ordered_map
  // compares as a sequence, so the order of the expected entries matters too.
  nlohmann::ordered_map<std::string, int> versions{{"ab_audiozantho", 7}};
  EXPECT_TRUE(StartupRequests::ParseVersionTable(*content, versions));
  const nlohmann::ordered_map<std::string, int> expected{
      {"ab_audiozantho", 7}, {"ab_localization", 3}, {"ab_strategylist", 5}};
  EXPECT_EQ(versions, expected);
  std::filesystem::remove_all(dir);
}

TEST_F(StartupRequestsTest, TheDefaultVersionTableListsTheGamesBundles) {
  const auto server = StartServer();
  const std::optional<std::string> content = AskVersionTable();
  ASSERT_TRUE(content.has_value());
  nlohmann::ordered_map<std::string, int> versions;
  ASSERT_TRUE(StartupRequests::ParseVersionTable(*content, versions));
  // The table may list more than these keys; the test only requires that none of them is missing.
  for (const char* key : {"ab_localization", "ab_strategylist", "ab_customerresponses", "ab_audiozantho",
                          "ab_flamesparticleeffect"}) {
    EXPECT_EQ(versions.count(key), 1u) << key;
  }
}

TEST_F(StartupRequestsTest, VersionTableFailuresAreLoggedAndGiveNothing) {
  const auto silent = StartServer({"--misbehave", "no-success"});
  EXPECT_FALSE(AskVersionTable().has_value());
  EXPECT_TRUE(m_Log.Contains("StartSendRequestVersionTable() res.SuccessFalse"));

  const auto cannot = StartServer({"--misbehave", "cannot-200"});
  // Cleared once the second server is up, so the checks below see only the lines of the second
  // failure.
  m_Log.Clear();
  EXPECT_FALSE(AskVersionTable().has_value());
  EXPECT_TRUE(
      m_Log.Contains("CheckIsNetworkDebugLogError() req.error=StartsWith Cannot Cannot GET /VersionTable"));
  EXPECT_TRUE(m_Log.Contains("StartSendRequestVersionTable req.error"));
}

TEST_F(StartupRequestsTest, UnreadableVersionTableContents) {
  struct Case {
    std::string content;
    std::string line;
    std::optional<size_t> rows;
  };
  // Without a row count the content as a whole must be rejected; with one, the usable rows are
  // kept. In the last case null and 7 are skipped with a line each, and the object with key "a"
  // remains, which makes 1.
  const std::vector<Case> cases{
      {"", "ParseVersionTable() content error", std::nullopt},
      {"not json", "ParseVersionTable() null == absetupVecRoot", std::nullopt},
      {"[1,2]", "ParseVersionTable() null == absetupVecRoot", std::nullopt},
      {"{}", "ParseVersionTable() null == absetupVecRoot.List", std::nullopt},
      {R"({"List":{"Key":"a"}})", "ParseVersionTable() null == absetupVecRoot.List", std::nullopt},
      {R"({"List":[null,{"Key":"a","Version":2},7]})", "ParseVersionTable() null == setup", 1},
  };
  for (const Case& c : cases) {
    m_Log.Clear();
    const auto rows = StartupRequests::ParseVersionTableRows(c.content);
    EXPECT_EQ(rows.has_value(), c.rows.has_value()) << c.content;
    // EXPECT does not stop the test, so both optionals are checked before they are read.
    if (rows && c.rows) {
      EXPECT_EQ(rows->size(), *c.rows) << c.content;
    }
    EXPECT_TRUE(m_Log.Contains(c.line)) << c.content;
  }
  // The log is cleared at the start of each pass, so after the loop it holds the lines of the last
  // case alone.
  EXPECT_EQ(m_Log.Lines().size(), 2u);  // the two skipped elements of the last case
}

}  // namespace

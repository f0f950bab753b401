// The game binary's start-up as a player runs it: against a running local server, offline,
// and with the server it starts beside itself.

#include "app/launch/ChildProcess.h"
#include "app/launch/LocalServer.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zantho {
namespace {

struct RunResult {
  int exitCode;
  std::string output;
};

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the game with these arguments to its end, its output and errors into one file.
RunResult RunGame(const std::filesystem::path& outputFile, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ZANTHO_BINARY);
  std::string error;
  const std::optional<pid_t> pid = ChildProcess::Spawn(std::move(arguments), outputFile, error);
  if (!pid) return {-1, "cannot start the game: " + error};
  const std::optional<int> status = ChildProcess::WaitForEnd(*pid, std::chrono::minutes(2));
  if (!status) {
    kill(*pid, SIGKILL);
    ChildProcess::WaitForEnd(*pid, std::chrono::seconds(5));
    return {-1, "the game did not end: " + ReadText(outputFile)};
  }
  return {WIFEXITED(*status) ? WEXITSTATUS(*status) : -1, ReadText(outputFile)};
}

// Where `line` starts in the output; npos when it is not there.
std::size_t LineAt(const std::string& output, const std::string& line) {
  if (output.starts_with(line + "\n")) return 0;
  const std::size_t at = output.find("\n" + line + "\n");
  return at == std::string::npos ? at : at + 1;
}

// A run that ended well, having logged "scene: Download" and then "scene: Title".
void ExpectDownloadThenTitle(const RunResult& result) {
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const std::size_t download = LineAt(result.output, "[info] scene: Download");
  const std::size_t title = LineAt(result.output, "[info] scene: Title");
  ASSERT_NE(download, std::string::npos) << result.output;
  ASSERT_NE(title, std::string::npos) << result.output;
  EXPECT_LT(download, title);
}

class StartupBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Temp = std::filesystem::temp_directory_path() / ("zantho-startup-bin-" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_Temp);
  }
  void TearDown() override {
    m_Server.Stop();
    std::filesystem::remove_all(m_Temp);
  }
  // The server, announcing a new manifest of the desktop's bundles, so that the game
  // fetches it from there and says so in its log; `more` are further server flags.
  bool StartServer(const std::vector<std::string>& more = {}) {
    std::filesystem::create_directories(m_Temp);
    const std::filesystem::path table = m_Temp / "versions.json";
    std::ofstream(table) << R"({"List": [{"Key": "Linux", "Version": 1, "ReleaseTiming": "KeepLoaded"}]})";
    LocalServer::Launch launch;
    launch.binary = ZANTHO_SERVER_BINARY;
    launch.dataDir = m_Temp / "server";
    launch.extraArguments = {"--version-table", table.string()};
    launch.extraArguments.insert(launch.extraArguments.end(), more.begin(), more.end());
    return m_Server.Start(launch);
  }
  // The game, headless for 600 frames with its data in the temporary folder, and `more`.
  RunResult Game(std::vector<std::string> more) {
    std::filesystem::create_directories(m_Temp);
    std::vector<std::string> arguments{"--headless", "--frames", "600", "--data-dir",
                                       (m_Temp / "game").string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunGame(m_Temp / "game.log", std::move(arguments));
  }

  std::filesystem::path m_Temp;
  LocalServer m_Server;
};

TEST_F(StartupBinaryTest, AgainstARunningServerTheGameGoesFromDownloadToTitle) {
  ASSERT_TRUE(StartServer());
  const RunResult result =
      Game({"--server", m_Server.BaseUrl(), "--ca-file", m_Server.CertificateFile().string()});
  ExpectDownloadThenTitle(result);
  // The bundle manifest came from the server, no request failed, and the game started no
  // server of its own.
  EXPECT_NE(result.output.find("LoadBundleInternal() Linux from " + m_Server.BaseUrl()), std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("[error]"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("LocalServer::Start()"), std::string::npos) << result.output;
}

TEST_F(StartupBinaryTest, AServerAddressWithoutItsSlashWorksAsOneWithIt) {
  ASSERT_TRUE(StartServer());
  std::string base = m_Server.BaseUrl();
  base.pop_back();
  const std::string certificate = m_Server.CertificateFile().string();
  const std::string manifest =
      "LoadBundleInternal() Linux from " + m_Server.BaseUrl() + "zantho/AssetBundles/Linux/Linux";
  const RunResult byFlag = Game({"--server", base, "--ca-file", certificate});
  ExpectDownloadThenTitle(byFlag);
  EXPECT_NE(byFlag.output.find(manifest), std::string::npos) << byFlag.output;
  EXPECT_EQ(byFlag.output.find("[error]"), std::string::npos) << byFlag.output;

  std::filesystem::create_directories(m_Temp / "game");
  std::ofstream(m_Temp / "game" / "settings.json")
      << R"({"server": ")" << base << R"(", "bundle-url": ")" << base
      << R"(/zantho/AssetBundles", "ca-file": ")" << certificate << R"("})";
  const RunResult byFile = Game({});
  ExpectDownloadThenTitle(byFile);
  EXPECT_NE(byFile.output.find(manifest), std::string::npos) << byFile.output;
  EXPECT_EQ(byFile.output.find("[error]"), std::string::npos) << byFile.output;
}

TEST_F(StartupBinaryTest, OfflineTheGameGoesFromDownloadToTitleWithoutAnyRequest) {
  ASSERT_TRUE(StartServer());
  const RunResult result =
      Game({"--offline", "--server", m_Server.BaseUrl(), "--ca-file", m_Server.CertificateFile().string()});
  ExpectDownloadThenTitle(result);
  EXPECT_EQ(result.output.find("CheckIsNetworkDebugLogError()"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find(m_Server.BaseUrl()), std::string::npos) << result.output;
}

TEST_F(StartupBinaryTest, TheSettingsFileNamesTheServerOrPlaysOfflineAndABadOneIsIgnored) {
  ASSERT_TRUE(StartServer());
  std::filesystem::create_directories(m_Temp / "game");
  const std::string base = m_Server.BaseUrl();
  std::ofstream(m_Temp / "game" / "settings.json")
      << R"({"server": ")" << base << R"(", "bundle-url": ")" << base
      << R"(zantho/AssetBundles/", "ca-file": ")" << m_Server.CertificateFile().string() << R"("})";
  const RunResult good = Game({});
  EXPECT_NE(LineAt(good.output, "[info] scene: Title"), std::string::npos) << good.output;
  EXPECT_NE(good.output.find("LoadBundleInternal() Linux from " + m_Server.BaseUrl()), std::string::npos)
      << good.output;

  // A bad file is logged and the defaults stay; offline, so no server starts beside it.
  const std::filesystem::path bad = m_Temp / "bad.json";
  std::ofstream(bad) << R"({"server": 17})";
  const RunResult ignored = Game({"--offline", "--settings", bad.string()});
  EXPECT_EQ(ignored.exitCode, 0) << ignored.output;
  EXPECT_NE(
      ignored.output.find("[warning] GameSettings::ParseText() a setting of the wrong type, file ignored"),
      std::string::npos)
      << ignored.output;
  EXPECT_NE(LineAt(ignored.output, "[info] scene: Title"), std::string::npos) << ignored.output;

  // Offline in the file: no server beside the game, no request, without any flag.
  std::ofstream(m_Temp / "game" / "settings.json") << R"({"offline": true})";
  const RunResult offline = Game({});
  ExpectDownloadThenTitle(offline);
  EXPECT_EQ(offline.output.find("LocalServer"), std::string::npos) << offline.output;
  EXPECT_EQ(offline.output.find("CheckIsNetworkDebugLogError()"), std::string::npos) << offline.output;
}

// What the settings refuse is said at start, and the game plays on with what it kept.
TEST_F(StartupBinaryTest, APlainHttpServerOrATimeOutOfNothingIsRefusedAtStart) {
  struct Case {
    std::vector<std::string> flags;
    const char* said;
  };
  const Case cases[] = {
      {{"--server", "http://127.0.0.1:1/"},
       "[warning] GameSettings::Apply() server http://127.0.0.1:1/ refused: the game reaches its servers "
       "over https only"},
      {{"--bundle-url", "http://127.0.0.1:1/zantho/AssetBundles/"},
       "[warning] GameSettings::Apply() bundle-url http://127.0.0.1:1/zantho/AssetBundles/ refused: "},
      {{"--server", "http://127.0.0.1:1/", "--allow-plain-http"},
       "[warning] GameSettings::Resolve() allow-plain-http is on: "},
      {{"--request-timeout", "0.0004"},
       "[warning] GameSettings::Apply() request-timeout 0.0004 is below the least 0.1 seconds, kept 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    std::vector<std::string> flags{"--offline"};
    flags.insert(flags.end(), c.flags.begin(), c.flags.end());
    const RunResult result = Game(flags);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
    EXPECT_NE(LineAt(result.output, "[info] scene: Title"), std::string::npos) << result.output;
  }
}

TEST_F(StartupBinaryTest, AServerThatNeverAnswersHoldsTheGameOnlyForTheRequestTimeOut) {
  ASSERT_TRUE(StartServer({"--misbehave", "hang"}));
  // 600 frames are 10 s of requests in flight: too short for two requests of the default
  // 30 s, enough for two of 1 s.
  const RunResult result = Game({"--server", m_Server.BaseUrl(), "--ca-file",
                                 m_Server.CertificateFile().string(), "--request-timeout", "1"});
  ExpectDownloadThenTitle(result);
  EXPECT_NE(result.output.find("[error] StartSendRequestServerInfo req.error"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("[error] StartSendRequestVersionTable req.error"), std::string::npos)
      << result.output;
}

// The id of the server the game said it started; 0 when it said none.
pid_t StartedServer(const std::string& output) {
  const std::string ready = "[info] LocalServer::Start() ready at https://127.0.0.1:3102/ pid ";
  const std::size_t at = output.find(ready);
  return at == std::string::npos ? 0 : std::stoi(output.substr(at + ready.size()));
}

bool Alive(pid_t pid) { return std::filesystem::exists("/proc/" + std::to_string(pid)); }

// Alive and not ended: a server orphaned by its game is reaped by whichever process
// adopted it, perhaps late, so an ended one may still be listed as a zombie.
bool Running(pid_t pid) {
  const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t state = stat.rfind(") ");
  return state != std::string::npos && state + 2 < stat.size() && stat[state + 2] != 'Z';
}

// Starts the game headless without a frame limit and waits until it has opened the title;
// its id, or nothing.
std::optional<pid_t> PlayUntilTitle(const std::filesystem::path& dataDir, const std::filesystem::path& log) {
  std::string error;
  const std::optional<pid_t> game =
      ChildProcess::Spawn({ZANTHO_BINARY, "--headless", "--data-dir", dataDir.string()}, log, error);
  if (!game) return std::nullopt;
  for (int waited = 0; waited < 500 && LineAt(ReadText(log), "[info] scene: Title") == std::string::npos;
       ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return game;
}

// These runs use the default port, so they stay in one test and one after the other.
TEST_F(StartupBinaryTest, WithoutAServerTheGameStartsItsOwnAndStopsItAtTheEnd) {
  const RunResult result = Game({});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const pid_t pid = StartedServer(result.output);
  ASSERT_GT(pid, 0) << result.output;
  EXPECT_NE(LineAt(result.output, "[info] scene: Title"), std::string::npos) << result.output;
  // Each failed request is logged as an error: there is none.
  EXPECT_EQ(result.output.find("[error]"), std::string::npos) << result.output;
  // Its certificate sits in the game's data folder; the server is gone with the game.
  EXPECT_TRUE(std::filesystem::exists(m_Temp / "game" / "server" / "server.crt"));
  EXPECT_FALSE(Alive(pid));

  // Stopped by a signal while it plays without a frame limit, it still stops its server.
  const std::filesystem::path log = m_Temp / "played.log";
  const std::optional<pid_t> game = PlayUntilTitle(m_Temp / "game", log);
  ASSERT_TRUE(game.has_value());
  const pid_t played = StartedServer(ReadText(log));
  ASSERT_GT(played, 0) << ReadText(log);
  EXPECT_TRUE(Alive(played));
  kill(*game, SIGTERM);
  const std::optional<int> status = ChildProcess::WaitForEnd(*game, std::chrono::seconds(20));
  ASSERT_TRUE(status.has_value()) << ReadText(log);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << ReadText(log);
  EXPECT_FALSE(Alive(played)) << ReadText(log);

  // Killed, the game cannot stop its server: the server sees its starter gone and stops.
  const std::filesystem::path killedLog = m_Temp / "killed.log";
  const std::optional<pid_t> killed = PlayUntilTitle(m_Temp / "game", killedLog);
  ASSERT_TRUE(killed.has_value());
  const pid_t orphan = StartedServer(ReadText(killedLog));
  const bool serving = orphan > 0 && Running(orphan);
  kill(*killed, SIGKILL);
  ASSERT_TRUE(ChildProcess::WaitForEnd(*killed, std::chrono::seconds(5)).has_value());
  ASSERT_TRUE(serving) << ReadText(killedLog);
  for (int waited = 0; waited < 250 && Running(orphan); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(Running(orphan)) << ReadText(m_Temp / "game" / "server" / "server.log");

  // A server an earlier run left behind (its game killed before servers watched for that)
  // holds the port: the game cannot start its own, and plays against that one, whose
  // certificate it made before.
  LocalServer::Launch leftBehind = LocalServer::ForGame(m_Temp / "game");
  leftBehind.binary = ZANTHO_SERVER_BINARY;
  ASSERT_TRUE(m_Server.Start(leftBehind));
  const RunResult beside = Game({});
  ExpectDownloadThenTitle(beside);
  EXPECT_NE(beside.output.find("[warning] LocalServer: no local server started"), std::string::npos)
      << beside.output;
  EXPECT_EQ(beside.output.find("[error]"), std::string::npos) << beside.output;
  EXPECT_TRUE(m_Server.Running());
}

}  // namespace
}  // namespace zantho

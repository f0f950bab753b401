// The local server as a child process: ready on its listening line, stopped on request,
// and each way it can fail to come up, logged.

#include "app/launch/ChildProcess.h"
#include "app/launch/GameSettings.h"
#include "app/launch/LocalServer.h"
#include "platform/services/Log.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace zantho {
namespace {

// Starts real server programs as child processes and checks how they come up, fail and end.
// Launch() describes a start inside a temporary folder, LocalServer::Start() waits for the
// listening line up to a time limit, and the tests then look at the object, the process table and
// the captured log. One test bypasses LocalServer and spawns the program itself, to choose which
// process it watches.
class LocalServerTest : public ::testing::Test {
 protected:
  // Clears the folder before creating it, since process ids are reused and a run that was cut
  // short may have left one of the same name.
  void SetUp() override {
    m_Temp = std::filesystem::temp_directory_path() / ("zantho-local-server-" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_Temp);
    std::filesystem::create_directories(m_Temp);
  }
  void TearDown() override { std::filesystem::remove_all(m_Temp); }
  // Servers that run at the same time need different `data` names, so that they do not share a
  // folder. The port keeps its default unless a test sets it.
  LocalServer::Launch Launch(const std::filesystem::path& binary, const std::string& data = "server") {
    LocalServer::Launch launch;
    launch.binary = binary;
    launch.dataDir = m_Temp / data;
    launch.readyWait = std::chrono::milliseconds(2000);
    return launch;
  }
  // An ended process stays listed under /proc until its parent has waited for it, so false means
  // both ended and reaped.
  static bool Alive(pid_t pid) { return std::filesystem::exists("/proc/" + std::to_string(pid)); }

  std::filesystem::path m_Temp;
  platform::LogCapture m_Log;
};

TEST_F(LocalServerTest, StartsOnAFreePortAndStopsOnRequest) {
  LocalServer server;
  ASSERT_TRUE(server.Start(Launch(ZANTHO_SERVER_BINARY)));
  EXPECT_GT(server.Port(), 0);
  EXPECT_EQ(server.BaseUrl(), "https://127.0.0.1:" + std::to_string(server.Port()) + "/");
  EXPECT_TRUE(std::filesystem::exists(server.CertificateFile()));
  // Taken before Stop(), so that the process can still be looked up once the server object has let
  // go of it.
  const pid_t pid = server.Pid();
  EXPECT_TRUE(Alive(pid));
  server.Stop();
  EXPECT_FALSE(server.Running());
  EXPECT_FALSE(Alive(pid));
  // The server has to end on SIGTERM itself, without the wait for it running out.
  EXPECT_FALSE(m_Log.ContainsPrefix("LocalServer::Stop() no end after SIGTERM"));
}

TEST_F(LocalServerTest, EachWayOfNotComingUpIsLoggedAndLeavesNoServerRunning) {
  // A program that never says it listens, and one that ends at once.
  const std::filesystem::path silent = m_Temp / "silent-server";
  // With exec the shell becomes the sleep, so the process id started is the one to stop and no
  // child is left behind. Its 30 seconds far outlast the wait of 300 ms.
  std::ofstream(silent) << "#!/bin/sh\nexec sleep 30\n";
  std::filesystem::permissions(silent, std::filesystem::perms::owner_all);
  LocalServer first;
  // Kept running through the loop to hold the port that the last case asks for.
  ASSERT_TRUE(first.Start(Launch(ZANTHO_SERVER_BINARY, "first")));

  struct Case {
    const char* name;
    LocalServer::Launch launch;
    const char* logged;
  };
  Case cases[] = {
      {"missing binary", Launch(m_Temp / "no-such-server"), "LocalServer::Start() cannot start "},
      {"silent", Launch(silent), "LocalServer::Start() no listening line within 300 ms"},
      {"port taken", Launch(ZANTHO_SERVER_BINARY, "second"),
       "LocalServer::Start() the server ended before listening"},
  };
  // This case has to sit out its whole wait, so the wait is cut from 2000 ms to 300 ms, the number
  // its expected message contains.
  cases[1].launch.readyWait = std::chrono::milliseconds(300);
  cases[2].launch.port = first.Port();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture is shared by the cases; without clearing it, a message from an earlier case
    // could satisfy a later one.
    m_Log.Clear();
    LocalServer server;
    EXPECT_FALSE(server.Start(c.launch));
    EXPECT_FALSE(server.Running());
    EXPECT_TRUE(m_Log.ContainsPrefix(c.logged));
  }
  // The first server still serves its port.
  EXPECT_TRUE(first.Running());
}

TEST_F(LocalServerTest, AServerToldToEndWithAProcessThatIsNotItsParentStopsCleanlyAtOnce) {
  // Our parent stands for a starter that ended before the server began to watch: the
  // server's parent is then another process.
  const std::filesystem::path output = m_Temp / "watch.log";
  std::string error;
  // The server's parent is this test process, but it is told to watch the parent of this process.
  // The two ids differ from the start, so it must stop without waiting for anything to end.
  const std::optional<pid_t> pid =
      ChildProcess::Spawn({ZANTHO_SERVER_BINARY, "--port", "0", "--data-dir", (m_Temp / "watch").string(),
                           "--exit-with-parent", std::to_string(::getppid())},
                          output, error);
  ASSERT_TRUE(pid.has_value()) << error;
  const std::optional<int> status = ChildProcess::WaitForEnd(*pid, std::chrono::seconds(10));
  // Without a status the server is still running after 10 seconds. It is killed before the
  // assertion leaves the test, so that it does not outlive it.
  if (!status) ::kill(*pid, SIGKILL);
  ASSERT_TRUE(status.has_value());
  std::ifstream in(output);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The exit code means something only after a normal exit, so WIFEXITED comes first; an end by a
  // signal fails here too.
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << text;
  EXPECT_NE(text.find("zantho-server: process " + std::to_string(::getppid()) + " is gone: stopping"),
            std::string::npos)
      << text;
}

TEST_F(LocalServerTest, TheGameStartsNoServerWhenOfflineOrToldOfAServer) {
  GameSettings offline;
  offline.offline = true;
  GameSettings named;
  named.serverGiven = true;
  for (GameSettings* settings : {&offline, &named}) {
    LocalServer server;
    server.StartBesideGame(*settings, m_Temp);
    EXPECT_FALSE(server.Running());
    // Still empty, so no certificate of a local server was put into the settings.
    EXPECT_EQ(settings->caFile, "");
  }
  EXPECT_FALSE(std::filesystem::exists(m_Temp / "server"));
  EXPECT_EQ(LocalServer::ForGame(m_Temp).dataDir, m_Temp / "server");
  EXPECT_EQ(LocalServer::ForGame(m_Temp).port, 3102);
  EXPECT_EQ(LocalServer::ForGame(m_Temp).binary.filename(), "zantho-server");
}

}  // namespace
}  // namespace zantho

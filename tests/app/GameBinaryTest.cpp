// Runs the game binary as a player's shell would.

#include "tests/app/GameProcess.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Both streams together, as a terminal shows them.
struct RunResult {
  int exitCode;
  std::string output;
};

RunResult RunGame(const std::string& arguments) {
  const zantho::test::GameRun run = zantho::test::RunGame(arguments);
  return {run.exitCode, run.output + run.errors};
}

using zantho::test::CountOf;

class GameBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These are runs without a display, also on a desktop (the window has tests/sdl).
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    m_DataDir = std::filesystem::temp_directory_path() / ("zantho-app-" + std::to_string(::getpid()));
  }
  void TearDown() override { std::filesystem::remove_all(m_DataDir); }
  // Offline, so that no run starts the local server beside the game (tests of that start
  // a server of their own on a free port).
  std::string DataDir() const { return "--offline --data-dir " + m_DataDir.string(); }
  std::filesystem::path m_DataDir;
};

TEST_F(GameBinaryTest, ASceneRunsItsFramesAndSavesTheStore) {
  const RunResult result = RunGame("--headless --scene Title --frames 120 " + DataDir());
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(CountOf(result.output, "scene: Title\n"), 1) << result.output;
  EXPECT_EQ(CountOf(result.output, "running headless"), 0);
  EXPECT_EQ(CountOf(result.output, "[warning]") + CountOf(result.output, "[error]"), 0) << result.output;
  EXPECT_TRUE(std::filesystem::exists(m_DataDir / "prefs.sqlite3"));
}

TEST_F(GameBinaryTest, WithoutASceneOrADisplayItOpensTheEntrySceneAndSaysItRunsHeadless) {
  const RunResult result = RunGame("--frames 2 " + DataDir());
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(CountOf(result.output, "scene: Entry\n"), 1) << result.output;
  // No display in the test's environment: the window cannot open and the game goes on headless.
  EXPECT_EQ(CountOf(result.output, "no window: running headless"), 1);
}

TEST_F(GameBinaryTest, BadArgumentsAndMissingScenesFail) {
  // The tests' own scenes (tests/resources) are not the game's: it ships without them.
  for (const std::string scene : {"NoSuchScene", "TestCoreScene"}) {
    const RunResult missing = RunGame("--headless --scene " + scene + " --frames 1 " + DataDir());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(CountOf(missing.output, "LoadScene() cannot open the scene " + scene), 1) << missing.output;
  }
  EXPECT_NE(RunGame("--log-level loud " + DataDir()).exitCode, 0);
  EXPECT_NE(RunGame("--frames -3 " + DataDir()).exitCode, 0);
  const RunResult help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--scene"), std::string::npos);
}

TEST_F(GameBinaryTest, APlayedGameRunsInRealTimeAndStopsCleanlyOnSigterm) {
  const std::string log = (m_DataDir / "game.log").string();
  std::filesystem::create_directories(m_DataDir);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const std::string dataDir = m_DataDir.string();
    std::freopen(log.c_str(), "w", stderr);
    execl(ZANTHO_BINARY, ZANTHO_BINARY, "--offline", "--data-dir", dataDir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  auto readLog = [&log] {
    std::string text;
    if (std::FILE* in = std::fopen(log.c_str(), "r")) {
      std::array<char, 512> buffer;
      while (std::fgets(buffer.data(), buffer.size(), in) != nullptr) text += buffer.data();
      std::fclose(in);
    }
    return text;
  };
  // Wait until the game is up (a slow machine may take a while), then let it run a bit:
  // without a frame limit it keeps going at its own pace until it is stopped.
  int status = 0;
  for (int waited = 0; waited < 200 && readLog().find("scene: Entry") == std::string::npos; ++waited) {
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the game ended before its first scene: " << readLog();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the game ended by itself";
  kill(pid, SIGTERM);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string output = readLog();
  EXPECT_EQ(CountOf(output, "stopped by signal: saving and leaving"), 1) << output;
  EXPECT_TRUE(std::filesystem::exists(m_DataDir / "prefs.sqlite3"));
}

TEST_F(GameBinaryTest, LogLevelHidesLowerLines) {
  const RunResult result = RunGame("--headless --scene Title --frames 1 --log-level warning " + DataDir());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(CountOf(result.output, "scene: Title"), 0) << result.output;
}

}  // namespace

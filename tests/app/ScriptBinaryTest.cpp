// The game played from outside with --script: the player's way in keeps a stored game,
// steps print what they are asked to, and every step that cannot be done as a player's
// finger could do it fails with status 3 and the line it stands on.

#include "platform/services/FolderLock.h"
#include "platform/services/Json.h"
#include "platform/services/KeyValueStore.h"
#include "tests/app/ScriptFixture.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zantho::test {
namespace {

using ScriptBinaryTest = ScriptFixture;

// The title leads a returning player to the room, so the session is opened directly; the
// record is loaded at the start whatever the first scene.
TEST_F(ScriptBinaryTest, AStoredGameSurvivesASession) {
  Seed(
      {{"PlayerData",
        std::string(
            R"({"Money":500,"m_FollowerArray":[{"Prefab":"OldMan","ReligionLevel":3,"ID":7,"FollowerName":"Agnes"}],)"
            R"("m_UsedStrategyList":["Rap_001"],)"
            R"("m_PlayerDataAchievement":{"Keys":["SkillLearnTimes"],"Values":["20"]}})")},
       {"IsPassedFirstBattle", -1}});
  // --autoplay prints what the session won once its end panel shows, and quits.
  const GameRun run = Play(
      "wait-scene SoapBox\n"
      "wait 600\n",
      "--scene SoapBox --autoplay");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::smatch won;
  ASSERT_TRUE(std::regex_search(run.output, won, std::regex("settlement money=(\\d+) followers=(\\d+)")))
      << run.output;
  const int money = std::stoi(won[1]);
  const int followers = std::stoi(won[2]);
  ASSERT_GT(money, 0);

  const auto record = platform::ParseJson(Stored("PlayerData"));
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["Money"], 500 + money);
  const platform::Json& kept = (*record)["m_FollowerArray"];
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(1 + followers));
  bool oldFollowerKept = false;
  for (const platform::Json& follower : kept) {
    if (follower["ID"] == 7) {
      oldFollowerKept = follower["FollowerName"] == "Agnes" && follower["ReligionLevel"] == 3;
    } else {
      EXPECT_GT(follower["ID"].get<int>(), 7) << "a new follower reuses an old number";
    }
  }
  EXPECT_TRUE(oldFollowerKept) << kept.dump();
  EXPECT_EQ((*record)["m_UsedStrategyList"][0], "Rap_001");
  const platform::Json& counters = (*record)["m_PlayerDataAchievement"];
  EXPECT_EQ(counters["Keys"][0], "SkillLearnTimes");
  EXPECT_EQ(counters["Values"][0], "20");
}

TEST_F(ScriptBinaryTest, StepsPrintControlsRecordAndStoreAndTheEndOfTheFileQuits) {
  Seed({{"Language", std::string("English")}, {"PlayerData", std::string(R"({"Money":42})")}});
  const GameRun run = Play(
      "# the title as a player finds it\n"
      "wait-scene title   # names match whatever their case\n"
      "print StartButton\n"
      "buttons\n"
      "store Language\n"
      "store NoSuchKey\n"
      "record\n",
      "--scene Title");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("ui UIRoot/StartButton active=1 alpha=1 text=\"Start\" value=\n"),
            std::string::npos)
      << run.output;
  // The start, the tutorial skip, the two interface languages, the deletion and this
  // platform's store badge; the hidden confirmation panel's controls take no taps.
  for (const char* control : {"StartButton", "SkipTutorialButton", "Language/English",
                              "Language/TraditionalChinese", "DeleteDataButton", "StoreBadges/GooglePlay"}) {
    EXPECT_NE(run.output.find("button UIRoot/" + std::string(control) + "\n"), std::string::npos)
        << run.output;
  }
  EXPECT_EQ(CountOf(run.output, "button "), 6) << run.output;
  EXPECT_NE(run.output.find("store Language=English\n"), std::string::npos);
  EXPECT_NE(run.output.find("store NoSuchKey=\n"), std::string::npos);
  EXPECT_NE(run.output.find("record {\"Reaction\":0.0,"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\"Money\":42,"), std::string::npos) << "a --scene start loads the record";
}

TEST_F(ScriptBinaryTest, AStepThatCannotBeDoneFailsWithItsLine) {
  struct Case {
    std::string scene;
    std::string script;
    std::string error;
  };
  const Case cases[] = {
      {"Title", "wait 0.5\npress NoSuchControl\nquit\n",
       "script: line 2: no object matches \"NoSuchControl\""},
      {"SoapBox", "wait 1\nprint Label\n", "script: line 2: "},
      // The pause panel is faded out but active over the street: its way home takes no tap.
      {"SoapBox", "wait 1\npress PausePanel/Window/RoomButton\n",
       "cannot tap UIRoot/PausePanel/Window/RoomButton"},
      {"Title", "wait-scene Room 2\n", "script: line 1: scene Room did not open within 2"},
      {"Title", "screenshot shot.png\n", "script: line 1: nothing is drawn in a headless run"},
      {"Title", "press UIRoot/StartButton/Label\n", "script: line 1: cannot tap"},
      {"Title", "print StartButton\nfly away\n", "script: line 2: unknown step \"fly\""},
      {"Title", "hold StartButton\n", "script: line 1: hold needs a target and then a number"},
      {"Title", "wait soon\n", "script: line 1: wait needs a number of seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const GameRun run = Play(c.script, "--scene " + c.scene);
    EXPECT_EQ(run.exitCode, 3) << run.errors;
    EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
  }
}

TEST_F(ScriptBinaryTest, SeveralObjectsOfOneNameAreListedByTheirPaths) {
  const GameRun run = Play("wait 1\npress Label\n", "--scene SoapBox");
  EXPECT_EQ(run.exitCode, 3);
  std::smatch listed;
  ASSERT_TRUE(std::regex_search(run.errors, listed, std::regex("(\\d+) objects match \"Label\": (.*)")))
      << run.errors;
  EXPECT_GE(std::stoi(listed[1]), 2);
  EXPECT_NE(listed[2].str().find("/Label, "), std::string::npos);
}

TEST_F(ScriptBinaryTest, AFadedPanelsButtonDoesNotEndTheSession) {
  // Before, a tap where the hidden pause panel's way home sits ended the session.
  const GameRun run = Play("wait 1\nbuttons\nwait 1\nprint PausePanel\n", "--scene SoapBox");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(CountOf(run.output, "button UIRoot/PausePanel"), 0) << run.output;
  EXPECT_NE(run.output.find("ui UIRoot/PausePanel active=1 alpha=0 "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("button "), std::string::npos) << run.output;
  EXPECT_EQ(CountOf(run.errors, "scene: Title"), 0) << run.errors;
}

TEST_F(ScriptBinaryTest, FlagsSetDuringPlayAreOnDiskBeforeTheGameIsKilled) {
  const std::filesystem::path script = m_DataDir / "long.script";
  std::ofstream(script) << "wait 100000\n";
  const std::filesystem::path log = m_DataDir / "game.log";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::freopen(log.c_str(), "w", stderr);
    execl(ZANTHO_BINARY, ZANTHO_BINARY, "--headless", "--offline", "--scene", "SoapBox", "--data-dir",
          m_DataDir.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto logText = [&log] {
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  for (int waited = 0; waited < 200 && logText().find("scene: SoapBox") == std::string::npos; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // As a phone ends an app: no notice, no clean exit.
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_NE(logText().find("scene: SoapBox"), std::string::npos) << logText();
  ASSERT_TRUE(platform::KeyValueStore::OpenFile(m_DataDir / "prefs.sqlite3"));
  EXPECT_EQ(platform::KeyValueStore::Current().GetInt("IsShowSoapBoxIntroduction", -7), 1)
      << "the session start's introduction counter was lost";
  platform::KeyValueStore::OpenInMemory();
}

TEST_F(ScriptBinaryTest, ASecondCopyOnTheSameDataFolderExitsWithFour) {
  platform::FolderLock held;
  ASSERT_TRUE(held.Take(m_DataDir));
  const GameRun run = Play("quit\n", "--scene Title");
  EXPECT_EQ(run.exitCode, 4);
  EXPECT_NE(run.errors.find("another copy of the game is using the data folder"), std::string::npos)
      << run.errors;
}

}  // namespace
}  // namespace zantho::test

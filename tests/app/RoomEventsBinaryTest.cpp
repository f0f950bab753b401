// The room's events played from outside on seeded data folders, read back with sqlite3:
// a forced mark stored and refused on the next visit, the rent at 1000 and not at 999, the
// niche removed for 1000 and a follower of every kind, a room item after a session, and
// the examination reached through a mark: its right answer clears the marks, a wrong one
// changes nothing.

#include "platform/services/Json.h"
#include "tests/app/ScriptFixture.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>
#include <string>

namespace zantho::test {
namespace {

constexpr const char* kWardrobeMark =
    R"({"Path":"Room/RoomRegion/Background/Wardrobe/Dummy","ColliderSize":{"x":505.0,"y":262.0},"InitDepth":11})";

class RoomEventsBinaryTest : public ScriptFixture {
 protected:
  void SeedPlayer(const std::string& record) {
    Seed({{"IsPassedFirstBattle", -1}, {"IsShowSoapBoxIntroduction", -1}, {"PlayerData", record}});
  }
  GameRun PlayInRoom(const std::string& script, int event) {
    return Play("wait-scene Room\n" + script, "--scene Room --room-event " + std::to_string(event));
  }
  // The stored record as sqlite3 reads it from the data folder after the run.
  platform::Json StoredRecord() {
    const std::string command = "sqlite3 " + (m_DataDir / "prefs.sqlite3").string() +
                                " \"select value from prefs where key='PlayerData'\"";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      std::array<char, 4096> buffer;
      while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) text += buffer.data();
      pclose(pipe);
    }
    const std::optional<platform::Json> record = platform::ParseJson(text);
    return record ? *record : platform::Json();
  }
  static std::string Printed(const std::string& output, const std::string& path) {
    std::smatch match;
    if (!std::regex_search(output, match,
                           std::regex("ui UIRoot/" + path + " (active=\\d alpha=\\S+ text=\"[^\"]*\")")))
      return "<not printed>";
    return match[1].str();
  }
};

// The wardrobe mark: stored on the first visit; the second visit's draw is refused, and a
// tap on the wardrobe reaches the mark, not the wardrobe.
TEST_F(RoomEventsBinaryTest, AForcedMarkIsStoredAndTheNextVisitRefusesASecond) {
  SeedPlayer(R"({"Money":10})");
  const GameRun first = PlayInRoom("wait 3\n", 4);
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  platform::Json marks = StoredRecord()["m_CurrentForbiddens"];
  ASSERT_EQ(marks.size(), 1u) << first.output;
  EXPECT_EQ(marks[0], *platform::ParseJson(kWardrobeMark));

  const GameRun second = PlayInRoom(
      "wait 3\npress Wardrobe/Dummy/Forbidden\nwait 0.5\nprint RemoveForbiddenPanel\nprint PlayerDataPanel\n",
      4);
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_NE(second.errors.find("It's active forbidden, skip this time"), std::string::npos) << second.errors;
  EXPECT_NE(second.errors.find("true == IsDuplicated"), std::string::npos) << second.errors;
  EXPECT_EQ(StoredRecord()["m_CurrentForbiddens"].size(), 1u);
  EXPECT_EQ(Printed(second.output, "RemoveForbiddenPanel").substr(0, 17), "active=1 alpha=1 ")
      << second.output;
  EXPECT_EQ(Printed(second.output, "PlayerDataPanel").substr(0, 17), "active=1 alpha=0 ") << second.output;

  const GameRun covered = PlayInRoom(
      "wait 1\npress EventMessagePanel/Background/CloseButton\nwait 0.5\npress "
      "Room/RoomRegion/Background/Wardrobe\n",
      9);
  EXPECT_EQ(covered.exitCode, 3);
  EXPECT_NE(
      covered.errors.find("it is covered by UIRoot/Room/RoomRegion/Background/Wardrobe/Dummy/Forbidden"),
      std::string::npos)
      << covered.errors;
}

struct RentRun {
  int money;
  int after;
};

TEST_F(RoomEventsBinaryTest, TheRentIsPaidAt1000AndNotAt999) {
  for (const RentRun run : {RentRun{1000, 980}, RentRun{999, 999}}) {
    SeedPlayer(R"({"Money":)" + std::to_string(run.money) + "}");
    const GameRun game = PlayInRoom("wait 3\n", 6);
    ASSERT_EQ(game.exitCode, 0) << game.errors;
    EXPECT_EQ(StoredRecord()["Money"], run.after) << run.money;
    EXPECT_EQ(
        game.errors.find("playerData.Money < ZanthoConstant.CONST_PayRentThreashold") == std::string::npos,
        run.after != run.money)
        << game.errors;
  }
}

TEST_F(RoomEventsBinaryTest, RemovingTheNichePays1000AndOneFollowerOfEveryKind) {
  SeedPlayer(R"({"Money":5})");
  const GameRun game = PlayInRoom(
      "wait 1\npress EventMessagePanel/Background/CloseButton\nwait 0.5\npress "
      "Room/RoomRegion/Background/Niche\n"
      "wait 0.5\npress NichePanel/Background/ConfirmButton\nwait 1\n",
      9);
  ASSERT_EQ(game.exitCode, 0) << game.errors;
  const platform::Json record = StoredRecord();
  EXPECT_EQ(record["Money"], 1005);
  EXPECT_EQ(record["IsShowNiche"], false);
  ASSERT_EQ(record["m_FollowerArray"].size(), 6u) << record.dump();
  std::set<std::string> kinds;
  for (const platform::Json& follower : record["m_FollowerArray"]) {
    kinds.insert(follower["Prefab"].get<std::string>());
    EXPECT_EQ(follower["ReligionLevel"], 1);
    EXPECT_EQ(follower["ReligionValue"], 0.0);
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"OldMan", "OldWoman", "AdultMan", "AdultWoman", "YoungMan",
                                          "YoungWoman"}));
}

// A session played to its end by the simple player, then the room: one item of the two due.
TEST_F(RoomEventsBinaryTest, ARoomItemComesAfterAReturnFromASession) {
  SeedPlayer(R"({"Money":5,"ReadyToReceiveRoomItemNum":2})");
  const GameRun game = Play(
      "wait-scene SoapBox\nautoplay\nwait-scene Room 120\nwait 1\nprint RoomItemReceivedPanel\n"
      "press RoomItemReceivedPanel/Background/Cover\nprint RoomItemReceivedPanel/Background/Title\n",
      "--scene SoapBox --room-event 9");
  ASSERT_EQ(game.exitCode, 0) << game.errors;
  const platform::Json record = StoredRecord();
  EXPECT_EQ(record["ReadyToReceiveRoomItemNum"], 1) << record.dump();
  ASSERT_EQ(record["ReceivedRoomDataArray"].size(), 1u);
  EXPECT_GT(record["ReceivedRoomDataArray"][0]["Time"].get<int64_t>(), 0);
  EXPECT_EQ(Printed(game.output, "RoomItemReceivedPanel").substr(0, 17), "active=1 alpha=1 ") << game.output;
}

// From a mark through the remove-forbidden panel to the examination and back. Which button
// is right is drawn; with the run's fixed seed it is the same on every run of the same steps,
// so a first run finds it from the verdict.
TEST_F(RoomEventsBinaryTest, TheExaminationsRightAnswerClearsTheMarksAndAWrongOneChangesNothing) {
  const std::string record =
      std::string(R"({"Money":5,"IsShowNiche":false,"JustClearForbidden":false,"m_CurrentForbiddens":[)") +
      kWardrobeMark + "]}";
  const auto answer = [&](int button) {
    SeedPlayer(record);
    return PlayInRoom(
        "wait 3\npress EventMessagePanel/Background/CloseButton\nwait 0.5\n"
        "press Wardrobe/Dummy/Forbidden\nwait 0.5\n"
        "press RemoveForbiddenPanel/Background/ConfirmButton\nwait-scene StrategyExamination 5\n"
        "print Answers/Answer0/Label\nprint Answers/Answer1/Label\nprint Answers/Answer2/Label\n"
        "press Answers/Answer" +
            std::to_string(button) +
            "\nwait 0.5\n"
            "print ResultPanel/Background/Ribbon\nprint ResultPanel/Background/Content\n"
            "press ResultPanel/Background/ToRoomButton\nwait-scene Room 5\nwait 1\n",
        9);
  };
  const GameRun probe = answer(0);
  ASSERT_EQ(probe.exitCode, 0) << probe.errors;
  int right = 0;
  if (Printed(probe.output, "ResultPanel/Background/Ribbon").substr(0, 8) != "active=1") {
    const std::string verdict = Printed(probe.output, "ResultPanel/Background/Content");
    right = -1;
    for (int i = 1; i < 3; ++i) {
      const std::string line = Printed(probe.output, "Answers/Answer" + std::to_string(i) + "/Label");
      const std::string text = line.substr(line.find("text=\"") + 6);
      if (verdict.find(text.substr(0, text.size() - 1)) != std::string::npos) right = i;
    }
    ASSERT_GE(right, 1) << probe.output;
  }
  const GameRun wrong = answer((right + 1) % 3);
  ASSERT_EQ(wrong.exitCode, 0) << wrong.errors;
  platform::Json stored = StoredRecord();
  EXPECT_EQ(stored["m_CurrentForbiddens"].size(), 1u) << stored.dump();
  EXPECT_EQ(stored["JustClearForbidden"], false);

  const GameRun passed = answer(right);
  ASSERT_EQ(passed.exitCode, 0) << passed.errors;
  EXPECT_EQ(Printed(passed.output, "ResultPanel/Background/Ribbon").substr(0, 8), "active=1")
      << passed.output;
  stored = StoredRecord();
  EXPECT_TRUE(stored["m_CurrentForbiddens"].empty()) << stored.dump();
  EXPECT_EQ(stored["JustClearForbidden"], true);
  EXPECT_NE(passed.errors.find("scene: Room"), passed.errors.rfind("scene: Room")) << "back in the room";
}

}  // namespace
}  // namespace zantho::test

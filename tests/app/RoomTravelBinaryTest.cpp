// The room played from outside on seeded data folders: the way out to a session and what
// it pays, saves and gives the session's clock; the tutorial steps stored from visit to
// visit; the back key and the double back key.

#include "tests/app/ScriptFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>

namespace zantho::test {
namespace {

// One button confirms whichever way out the slider stands on, so the scripts must move SpendBar
// before they press it.
constexpr const char* kConfirm = "GoToSoapBoxConfirmPanel/Background/ConfirmButton";

class RoomTravelBinaryTest : public ScriptFixture {
 protected:
  // The tutorial over and the session's introduction seen, so the room and the street
  // are the plain ones.
  void SeedPlayer(const std::string& record) {
    Seed({{"IsPassedFirstBattle", -1}, {"IsShowSoapBoxIntroduction", -1}, {"PlayerData", record}});
  }
  // Reads the file the finished game left behind, so call it only after Play has returned. The
  // default 12345 is no tutorial step, so a missing key cannot pass for a stored one. The store is
  // shared by the whole test process, hence the switch back to memory before returning.
  int StoredInt(const std::string& key) {
    EXPECT_TRUE(platform::KeyValueStore::OpenFile(m_DataDir / "prefs.sqlite3"));
    const int value = platform::KeyValueStore::Current().GetInt(key, 12345);
    platform::KeyValueStore::OpenInMemory();
    return value;
  }
  GameRun PlayInRoom(const std::string& script) { return Play("wait-scene Room\n" + script, "--scene Room"); }
  // Gives the seconds from the first printed line where the label is active and its text is digits
  // only, or nullopt when there is no such line.
  static std::optional<int> ShownSessionSeconds(const std::string& output) {
    std::smatch match;
    if (!std::regex_search(output, match,
                           std::regex(R"re(ui UIRoot/Header/TimeLabel active=1 alpha=\S+ text="(\d+)")re")))
      return std::nullopt;
    return std::stoi(match[1].str());
  }
  static std::string StoreLine(const std::string& output, const std::string& key) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex("store " + key + "=(.*)\n"))) return "<none>";
    return match[1].str();
  }
  // Leaves by the way the slider value names, then looks at the session's clock and the store.
  GameRun Leave(const char* sliderValue) {
    // The slider positions are 0 for the walk, 0.5 for the bus and 1 for the train. The record is
    // printed as soon as the session opens, before the extra second of play, so it shows what was
    // saved on the way out.
    return PlayInRoom(std::string("press DoorDummy\nwait 0.5\nslider SpendBar ") + sliderValue + "\npress " +
                      kConfirm + "\nwait-scene Soapbox 20\nstore PlayerData\nwait 1\nprint TimeLabel\n");
  }
};

TEST_F(RoomTravelBinaryTest, TheBusFareIsPaidFromExactly40AndSavedBeforeTheSession) {
  SeedPlayer(R"({"Money":40})");
  const GameRun run = Leave("0.5");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(StoreLine(run.output, "PlayerData").find(R"("Money":0,)"), std::string::npos) << run.output;
  const std::optional<int> seconds = ShownSessionSeconds(run.output);
  ASSERT_TRUE(seconds.has_value()) << run.output;
  // The bus leaves the session at 70 seconds. The range allows up to four of them to have run off
  // before the label is printed.
  EXPECT_GE(*seconds, 66);
  EXPECT_LE(*seconds, 70);
}

// A press on a button that is not interactive does nothing: the bus and the train stay
// shut, and the walk leaves.
TEST_F(RoomTravelBinaryTest, With39OnlyTheWalkCanBeConfirmedAndItTakesTenSecondsOff) {
  // One coin short of the bus fare of 40, so this is the highest amount at which the bus is still
  // refused.
  SeedPlayer(R"({"Money":39})");
  const std::string press = std::string("press ") + kConfirm + "\nwait 1\n";
  // The slider goes to the bus, the train and then the walk, with a press at each. SpendBar is
  // printed after the two refused presses, which shows that neither of them left the room.
  const GameRun run =
      PlayInRoom("press DoorDummy\nwait 0.5\nslider SpendBar 0.5\n" + press + "slider SpendBar 1\n" + press +
                 "print SpendBar\nslider SpendBar 0\n" + press +
                 "wait-scene Soapbox 20\nstore PlayerData\nwait 1\nprint TimeLabel\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find(
                "ui UIRoot/GoToSoapBoxConfirmPanel/Background/SpendBar active=1 alpha=1 text=\"\" value=1"),
            std::string::npos)
      << "still in the room on the train's position: " << run.output;
  // Exactly one Loading scene may appear in the log. A second would mean that a refused press had
  // started a trip as well.
  const std::size_t loading = run.errors.find("scene: Loading");
  ASSERT_NE(loading, std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("scene: Loading", loading + 1), std::string::npos)
      << "one way out: " << run.errors;
  EXPECT_NE(StoreLine(run.output, "PlayerData").find(R"("Money":39,)"), std::string::npos) << run.output;
  const std::optional<int> seconds = ShownSessionSeconds(run.output);
  ASSERT_TRUE(seconds.has_value()) << run.output;
  // Walking costs nothing but time: 70 - 10 = 60 at the start, with the same four seconds of
  // slack.
  EXPECT_GE(*seconds, 56);
  EXPECT_LE(*seconds, 60);
}

TEST_F(RoomTravelBinaryTest, TheTrainAddsThirtySecondsAndTheTopLevelFollowersLeaveSaved) {
  // The train costs 100, so 130 leaves 30. One follower is at level 7 and must be gone from the
  // saved record, and the one at level 2 must stay.
  SeedPlayer(
      R"({"Money":130,"m_FollowerArray":[)"
      R"({"Prefab":"OldMan","ReligionValue":0,"ReligionLevel":7,"ID":1,"FollowerName":"A","Time":1},)"
      R"({"Prefab":"OldMan","ReligionValue":0,"ReligionLevel":2,"ID":2,"FollowerName":"B","Time":1}]})");
  const GameRun run = Leave("1");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string stored = StoreLine(run.output, "PlayerData");
  EXPECT_NE(stored.find(R"("Money":30,)"), std::string::npos) << stored;
  EXPECT_EQ(stored.find(R"("ReligionLevel":7)"), std::string::npos) << stored;
  EXPECT_NE(stored.find(R"("ReligionLevel":2)"), std::string::npos) << stored;
  const std::optional<int> seconds = ShownSessionSeconds(run.output);
  ASSERT_TRUE(seconds.has_value()) << run.output;
  // 70 + 30 = 100 at the start, less up to four seconds already played.
  EXPECT_GE(*seconds, 96);
  EXPECT_LE(*seconds, 100);
}

// One visit to the room: the step seeded before it and the step expected after it.
struct StepVisit {
  int stored;
  int next;
};

TEST_F(RoomTravelBinaryTest, EachTutorialVisitStoresTheNextStep) {
  // A visit does not always move on: 2 stays 2, and -1, the finished tutorial, stays -1. Step 4
  // leads to -1.
  for (const StepVisit visit : {StepVisit{0, 1}, StepVisit{1, 2}, StepVisit{2, 2}, StepVisit{3, 4},
                                StepVisit{4, -1}, StepVisit{-1, -1}}) {
    Seed({{"IsPassedFirstBattle", visit.stored}});
    const GameRun run = PlayInRoom("store IsPassedFirstBattle\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Checked twice: here as the running game's store had it, and below as it reached the disk.
    EXPECT_EQ(StoreLine(run.output, "IsPassedFirstBattle"), std::to_string(visit.next))
        << "from " << visit.stored;
    EXPECT_EQ(StoredInt("IsPassedFirstBattle"), visit.next) << "written out, from " << visit.stored;
  }
}

TEST_F(RoomTravelBinaryTest, OneBackShowsTheToastAndTwoQuickOnesLeaveForTheTitle) {
  SeedPlayer(R"({"Money":5})");
  // The two-second wait keeps the first back from pairing with the next one. Two presses 0.3
  // seconds apart open the panel, a single back closes it, and another pair opens it again for the
  // confirm button.
  const GameRun run = PlayInRoom(
      "back\nwait 0.1\nprint ToastMessage\nprint LeaveGameConfirmPanel\nwait 2\nback\nwait 0.3\nback\nwait "
      "0.5\n"
      "print LeaveGameConfirmPanel\nback\nwait 0.5\nprint LeaveGameConfirmPanel\nback\nwait 0.3\nback\nwait "
      "0.5\n"
      "press LeaveGameConfirmPanel/Background/ConfirmButton\nwait-scene Title 5\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"re(ui UIRoot/ToastMessage active=1 .*text="\S+)re")))
      << run.output;
  // The panel stays active even while closed, so only its alpha tells whether it is shown.
  const std::regex panel(R"(ui UIRoot/LeaveGameConfirmPanel active=1 alpha=(\S+) )");
  std::vector<std::string> alphas;
  for (std::sregex_iterator it(run.output.begin(), run.output.end(), panel), end; it != end; ++it)
    alphas.push_back((*it)[1].str());
  // One entry for each print, in order: hidden after a single back, shown after the pair, hidden
  // again after the back that closes it.
  EXPECT_EQ(alphas, (std::vector<std::string>{"0", "1", "0"})) << run.output;
  EXPECT_NE(run.errors.find("scene: Title"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace zantho::test

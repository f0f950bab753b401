// A consultation played from outside, as a player's finger would, on a seeded data folder:
// the payment saved at once, the answers' values on the followers, a level-up at 8 with its
// value reset, the counters and the highest-level table stored, and the consult button
// refused for a follower already consulted.
//
// Which question comes is drawn at random; with the run's fixed seed it is the same on every
// run of the same steps. So each answer is found by a run that stops where it is asked, lists
// the answer buttons and picks the one with the wanted value from the shipped table.

#include "platform/services/Json.h"
#include "tests/app/ScriptFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zantho::test {
namespace {

using ConsultBinaryTest = ScriptFixture;

// Answer key -> value, from the shipped consultation table.
std::map<std::string, int> AnswerValues() {
  std::map<std::string, int> values;
  const char* resources = std::getenv("ZANTHO_RESOURCES");
  std::ifstream table(std::filesystem::path(resources != nullptr ? resources : "resources") /
                      "ConsultSetting.tsv");
  for (std::string line; std::getline(table, line);) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    if (cells.size() >= 5) values[cells[3]] = std::stoi(cells[4]);
  }
  return values;
}

const std::string CONST_Seed =
    R"({"Money":250,"m_FollowerArray":[)"
    R"({"Prefab":"OldMan","ReligionValue":7,"ReligionLevel":1,"ID":1,"FollowerName":"Elder Lin","Time":638000000000000000},)"
    R"({"Prefab":"OldWoman","ReligionValue":1,"ReligionLevel":1,"ID":2,"FollowerName":"Auntie Wu","Time":638000000000000000}]})";

// Steps; "answer V" stands for pressing the answer of value V on show.
const std::vector<std::string> CONST_Steps = {
    "wait-scene Consult",
    // The old man: one question for 50, saved at once.
    "press Control/Button", "wait 0.5", "slider SpendBar 0", "press ConfirmButton", "store PlayerData",
    "wait 0.5", "answer 2", "wait 3", "press ContinueButton", "wait 0.5",
    // Consulted once: a tap on the consult button opens no payment panel.
    "press Control/Button", "wait 0.5", "print ConsultConfirmPanel", "print Control/Button/Text",
    // The old woman: two questions for 100.
    "press Tabs/OldWoman", "press Control/Button", "wait 0.5", "slider SpendBar 0.5", "press ConfirmButton",
    "wait 0.5", "answer 4", "wait 3.2", "answer -2", "wait 3", "press ContinueButton", "wait 0.5",
    "store PlayerData"};

TEST_F(ConsultBinaryTest, AConsultationIsPaidAnsweredCountedAndSaved) {
  const std::map<std::string, int> values = AnswerValues();
  ASSERT_FALSE(values.empty());
  std::vector<std::string> steps = CONST_Steps;
  GameRun run;
  for (bool resolved = false; !resolved;) {
    // Every run starts from the same stored game.
    Seed({{"PlayerData", CONST_Seed},
          {"ConsultTutorial", -1},
          {"IsPassedFirstBattle", -1},
          {"Language", std::string("English")}});
    std::string script;
    resolved = true;
    size_t open = 0;
    for (; open < steps.size(); ++open) {
      if (steps[open].starts_with("answer ")) {
        resolved = false;
        break;
      }
      script += steps[open] + "\n";
    }
    if (!resolved) script += "buttons\n";
    run = Play(script, "--scene Consult");
    ASSERT_EQ(run.exitCode, 0) << script << run.errors;
    if (resolved) break;
    const int wanted = std::stoi(steps[open].substr(7));
    std::smatch found;
    const std::regex answer("button \\S*PlayerOptionGrid/(Consult\\.Answer\\.[^\\s]+)");
    std::string pressed;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), answer);
         it != std::sregex_iterator(); ++it) {
      const std::string key = (*it)[1].str();
      if (values.contains(key) && values.at(key) == wanted) pressed = key;
    }
    ASSERT_FALSE(pressed.empty()) << "no answer of value " << wanted << " on show:\n" << run.output;
    steps[open] = "press " + pressed;
  }

  // The payment reached the store before the first answer.
  EXPECT_NE(run.output.find(R"(store PlayerData={"Reaction")"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\"Money\":200"), std::string::npos) << "the payment is stored before the answer";
  // The consulted old man's button takes the tap but opens nothing, and says why.
  EXPECT_NE(run.output.find("ui UIRoot/ConsultConfirmPanel active=1 alpha=0 "), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("ui UIRoot/FollowerSelectionPanel/Control/Button/Text active=1 alpha=1 "
                            "text=\"Already counselled\""),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("\"Money\":50"), std::string::npos) << "no second payment for the old man";

  const auto stored = platform::ParseJson(Stored("PlayerData"));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["Money"], 100);
  const platform::Json& followers = (*stored)["m_FollowerArray"];
  ASSERT_EQ(followers.size(), 2u);
  EXPECT_EQ(followers[0]["Prefab"], "OldMan");
  EXPECT_EQ(followers[0]["ReligionLevel"], 2) << "7 + 2 reaches 8: one level up";
  EXPECT_EQ(followers[0]["ReligionValue"], 0) << "and the value starts again";
  EXPECT_EQ(followers[1]["ReligionLevel"], 1);
  EXPECT_EQ(followers[1]["ReligionValue"], 3) << "1 + 4 - 2";
  const platform::Json& counters = (*stored)["m_PlayerDataAchievement"];
  std::map<std::string, std::string> counted;
  for (size_t i = 0; i < counters["Keys"].size(); ++i)
    counted[counters["Keys"][i].get<std::string>()] = counters["Values"][i].get<std::string>();
  EXPECT_EQ(counted["ConsultVictoryTimes"], "2");
  EXPECT_EQ(counted["ConsultLevel1to2Times"], "1");
  EXPECT_EQ((*stored)["ReadyToReceiveRoomItemNum"], 2)
      << "the first 1-to-2 level-up and the second consultation";
  EXPECT_EQ((*stored)["m_FollowerMaxLevel"]["Keys"], platform::Json::array({"OldMan"}));
  EXPECT_EQ((*stored)["m_FollowerMaxLevel"]["Values"], platform::Json::array({"2"}));
}

}  // namespace
}  // namespace zantho::test

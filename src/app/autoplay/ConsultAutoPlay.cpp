/*
 * Plays one consultation through the scene manager's calls and keeps no state of its own between
 * them. The caller asks WantsToConsult in the room, calls Start in the consultation scene, then
 * repeats Step until it returns true.
 */
#include "app/autoplay/ConsultAutoPlay.h"

#include "consult/ConsultRules.h"
#include "consult/ConsultSceneManager.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "progress/ZanthoPlayerData.h"

#include <limits>
#include <string>
#include <vector>

namespace zantho {

namespace {

constexpr int32_t CONST_OneQuestion = 1;

// The answer on show that adds the most religion value.
std::string BestAnswer(const std::vector<std::string>& answers) {
  // Needs a non-empty list, which Step checks. The first answer also stands when no table row
  // matches.
  std::string best = answers.front();
  int32_t bestValue = std::numeric_limits<int32_t>::min();
  for (const std::string& answer : answers) {
    for (const ConsultSetting& row : ZanthoStaticData::m_ConsultSetting) {
      // Strictly greater, so the earlier of two equals stays: values 3, 5, 5 pick the second
      // answer.
      if (row.Answer == answer && row.ReligionValue > bestValue) {
        best = answer;
        bestValue = row.ReligionValue;
      }
    }
  }
  return best;
}

}  // namespace

bool ConsultAutoPlay::WantsToConsult() {
  const ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  const int32_t cost = ConsultOptionFromSlider(ConsultSliderValue(CONST_OneQuestion)).Cost;
  // If the fare were 100 and the question 30, 129 would be refused and 130 accepted.
  if (player.Money < ZanthoConstant::CONST_GoToSoapBoxHighCost + cost) return false;
  for (const std::string& kind : ZanthoStaticData::CustomerNames()) {
    if (player.GetFollowerNumber(kind) > 0) return true;
  }
  return false;
}

bool ConsultAutoPlay::Start(ConsultSceneManager& consult) {
  const ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  for (const std::string& kind : ZanthoStaticData::CustomerNames()) {
    const int32_t followers = player.SummarizeFollowerNumber(kind, 0);
    for (int32_t position = 0; position < followers; ++position) {
      // The first follower accepted settles it: if Pay then fails, no other is tried.
      if (consult.ChooseFollower(kind, position)) return consult.Pay(CONST_OneQuestion);
    }
  }
  return false;
}

bool ConsultAutoPlay::Step(ConsultSceneManager& consult) {
  if (consult.IsResultShown()) {
    consult.TryCloseVictoryPanel();
    consult.TryGoRoom();
    return true;
  }
  const std::vector<std::string> answers = consult.AnswersOnShow();
  // With no answers on show, this call does nothing and the caller tries again.
  if (!answers.empty()) consult.Answer(BestAnswer(answers));
  return false;
}

}  // namespace zantho

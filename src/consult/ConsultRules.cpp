/*
 * Turns slider positions, follower state, question counts and new levels into plain values for the
 * caller to act on. The functions keep no state between calls. The two slider functions share the
 * step constants and have to stay each other's inverse, so a changed step or count must suit both.
 */
#include "consult/ConsultRules.h"

#include "data/ZanthoConstant.h"
#include "progress/PlayerDataAchievement.h"

#include <algorithm>

namespace zantho {
namespace {

// Both steps are exact in binary floating point, so the comparisons with == below hold for a
// slider that stops on them.
constexpr float CONST_NormalStep = 0.5f;
constexpr float CONST_HighStep = 1.0f;

}  // namespace

// There is no rounding to the nearest step: 0.75 gets the low option, just as 0.0 does.
ConsultOption ConsultOptionFromSlider(float value) {
  if (value == CONST_NormalStep)
    return {ZanthoConstant::CONST_StartConsultNormalTimes, ZanthoConstant::CONST_StartConsultNormalCost,
            "Background/SpendBar/Cafe/Sprite"};
  if (value == CONST_HighStep)
    return {ZanthoConstant::CONST_StartConsultHighTimes, ZanthoConstant::CONST_StartConsultHighCost,
            "Background/SpendBar/Hotel/Sprite"};
  return {ZanthoConstant::CONST_StartConsultLowTimes, ZanthoConstant::CONST_StartConsultLowCost,
          "Background/SpendBar/Home/Sprite"};
}

float ConsultSliderValue(int32_t times) {
  if (times == ZanthoConstant::CONST_StartConsultNormalTimes) return CONST_NormalStep;
  if (times == ZanthoConstant::CONST_StartConsultHighTimes) return CONST_HighStep;
  return 0.0f;
}

// A follower at the highest level is tested first, so its text wins when both conditions hold.
ConsultButtonState ConsultButtonFor(bool hasMaxLevelFollower, bool hasConsulted) {
  if (hasMaxLevelFollower) return {"Consult.ConsultButton.DemonExist", false};
  if (hasConsulted) return {"Consult.ConsultButton.HasConsult", false};
  return {"Consult.ConsultButton.StartConsult", true};
}

std::vector<size_t> GenerateQuestionIndiceFromShownTimeMap(
    const std::vector<ConsultSetting>& rows, const std::map<std::string, int32_t, std::less<>>& shown,
    std::string_view previous) {
  int32_t most = 1;
  for (const auto& [question, times] : shown) most = std::max(most, times);
  auto build = [&](bool skipPrevious) {
    std::vector<size_t> picks;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (skipPrevious && rows[i].Question == previous) continue;
      const auto it = shown.find(rows[i].Question);
      const int32_t times = it != shown.end() ? it->second : 0;
      // With counts of 2, 1 and 0, most is 2 and the three rows are entered 1, 2 and 3 times, so
      // an even draw favours the least asked.
      picks.insert(picks.end(), static_cast<size_t>(std::max(0, most + 1 - times)), i);
    }
    return picks;
  };
  std::vector<size_t> picks = build(true);
  // With no rows at all the result is still empty, so the caller has to check before drawing.
  if (picks.empty()) picks = build(false);
  return picks;
}

// Levels 5 and 6 fall to the default and get an empty counter.
LevelUpCount LevelUpCountFor(int32_t newLevel) {
  switch (newLevel) {
    case 2:
      return {PlayerDataAchievement::ConsultLevel1to2Times, false};
    case 3:
      return {PlayerDataAchievement::ConsultLevel2to3Times, false};
    case 4:
      return {PlayerDataAchievement::ConsultLevel3to4Times, false};
    case 7:
      return {PlayerDataAchievement::ConsultLevel6to7Times, true};
    default:
      return {};
  }
}

}  // namespace zantho

/*
 * Lists the achievement counters as text and decides whether new points raise the strategy upper
 * limit. The text is built from the counters and the study table and changes neither. The check
 * compares the current point total with the one stored at the last check, writes the outcome into
 * the record, and leaves saving and announcing to the caller through CheckResult.
 */
#include "room/RoomAchievement.h"

#include "data/ZanthoConstant.h"
#include "platform/widgets/Localization.h"
#include "progress/PlayerDataAchievement.h"
#include "progress/ZanthoPlayerData.h"
#include "ui/ReligionLevelText.h"
#include "ui/ReplacePlaceholder.h"

#include <algorithm>

namespace zantho {
namespace {

void AddLine(std::string& text, std::string_view caption, int count) {
  text += caption;
  text += std::to_string(count);
  text += '\n';
}

std::string ReligionLevelCaption(int level) {
  return ReplacePlaceholder(platform::Localization::Get("Room.Achievement.ConsultLevelTimes"), "(level)",
                            ReligionLevelText(level));
}

// Rounded down, also below zero (a damaged save may hold a negative total).
int FloorDivide(int value, int divisor) {
  // Integer division rounds toward zero, so a negative value with a remainder needs one less: -1 /
  // 30 gives 0 and becomes -1, while -30 / 30 is already -1. Without this, going from -1 to 5
  // would not count as passing 0.
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

std::string RoomAchievement::AchievementText(const PlayerDataAchievement& counters,
                                             const std::vector<ZanthoStudySetting>& studyTable) {
  using platform::Localization;
  std::string text;
  for (std::string_view kind : CONST_TalkKinds) {
    AddLine(text, Localization::Get("Room.Achievement.StrategyUseTimes." + std::string(kind)),
            counters.GetStrategyUseTimes(kind));
  }
  // One line for each row of the table, in table order; the row's DisplayName is a localisation
  // key, while its StudyKey finds the count.
  for (const ZanthoStudySetting& study : studyTable) {
    AddLine(text,
            ReplacePlaceholder(Localization::Get("Room.Achievement.StudyItemBuyTimes"), "(studyitem)",
                               Localization::Get(study.DisplayName)),
            counters.GetStudyItemBuyTimes(study.StudyKey));
  }
  AddLine(text, Localization::Get("Room.Achievement.SkillLearnTimes"),
          counters.GetSpecifiedValue(PlayerDataAchievement::SkillLearnTimes));
  AddLine(text, Localization::Get("Room.Achievement.ConsultVictoryTimes"),
          counters.GetSpecifiedValue(PlayerDataAchievement::ConsultVictoryTimes));
  // The caption names the level reached, so the counter from 1 to 2 goes with 2. Four steps are
  // listed, and the captions jump from 4 to 7.
  AddLine(text, ReligionLevelCaption(2),
          counters.GetSpecifiedValue(PlayerDataAchievement::ConsultLevel1to2Times));
  AddLine(text, ReligionLevelCaption(3),
          counters.GetSpecifiedValue(PlayerDataAchievement::ConsultLevel2to3Times));
  AddLine(text, ReligionLevelCaption(4),
          counters.GetSpecifiedValue(PlayerDataAchievement::ConsultLevel3to4Times));
  AddLine(text, ReligionLevelCaption(7),
          counters.GetSpecifiedValue(PlayerDataAchievement::ConsultLevel6to7Times));
  return text;
}

RoomAchievement::CheckResult RoomAchievement::CheckAchievement(ZanthoPlayerData& record, int32_t currentLimit,
                                                               int32_t strategyCount) {
  CheckResult result;
  const int total = record.m_PlayerDataAchievement.SumTotalPoint();
  if (record.UnLockStrategyUpperLimitForNewClient) {
    // An older save's lower limit: raised now and stored with the next save.
    record.SetStrategyUpperLimit(ZanthoConstant::CONST_DefaultStrategyUpperLimit);
    // Cleared so that this branch runs once for the record. It returns before the points are
    // compared and leaves the stored total alone, so points gained since then are judged at the
    // next check.
    record.UnLockStrategyUpperLimitForNewClient = false;
    result.raisedLimit = ZanthoConstant::CONST_DefaultStrategyUpperLimit;
    return result;
  }
  const int last = record.LastTimeTotalAchievePoints;
  // No new points: the stored total stays, and a total that has dropped does not replace it.
  if (last >= total) return result;
  constexpr int checkPoint = PlayerDataAchievement::AchievementCheckPoint;
  // With a check point of 30, going from 25 to 65 compares 0 with 2 and raises the limit by one
  // step; going from 31 to 59 compares 1 with 1 and raises nothing.
  if (FloorDivide(last, checkPoint) < FloorDivide(total, checkPoint)) {
    // One step however many multiples were passed since the last visit.
    const int64_t raised = std::min<int64_t>(
        int64_t{currentLimit} + ZanthoConstant::CONST_StrategyLimitLevelUpStep, strategyCount);
    // When the limit already equals or exceeds the strategy count, the minimum is no larger than
    // the limit, so the limit is never lowered here. The sum is made in 64 bits to avoid overflow,
    // and the cap makes it fit 32 bits again.
    if (currentLimit < raised) {
      record.SetStrategyUpperLimit(static_cast<int32_t>(raised));
      result.raisedLimit = static_cast<int32_t>(raised);
    }
  }
  // Stored even when no multiple was passed or the cap held the limit back, so the same points are
  // not counted twice.
  record.LastTimeTotalAchievePoints = total;
  result.save = true;
  return result;
}

}  // namespace zantho

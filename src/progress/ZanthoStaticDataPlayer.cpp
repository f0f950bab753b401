// The registry's operations that need the whole player record.

#include "data/ZanthoStaticData.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>

namespace zantho {

// Creates the record on first use, so callers never meet a null one.
ZanthoPlayerData& ZanthoStaticData::PlayerData() {
  if (!s_PlayerData) s_PlayerData = std::make_shared<ZanthoPlayerData>();
  return *s_PlayerData;
}

// Installs a new record instead of resetting the old one. References taken from PlayerData earlier
// still point to the old record, so fetch them again after this call.
void ZanthoStaticData::ClearPlayerData() { s_PlayerData = std::make_shared<ZanthoPlayerData>(); }

int ZanthoStaticData::FetchInitialMaxCustomerNum() {
  const ZanthoPlayerData& record = PlayerData();
  float sum = 0.0f;
  for (int i = 0; i < ZanthoPlayerData::Size; ++i) sum += record.GetData(i);
  // The sum must pass 100: exactly 100 still gives 1.
  return sum > 100.0f ? 2 : 1;
}

bool ZanthoStaticData::CheckIsAbleToUseSkill(std::string_view skillKey, const ZanthoSkillTable& settings,
                                             const ZanthoPlayerData& playerData,
                                             const std::vector<std::string>& kinds) {
  const auto found = settings.find(skillKey);
  if (found == settings.end()) return false;
  const ZanthoSkillSetting& setting = found->second;
  // Without a level 7 follower the setting's own check decides; the rules below apply only when
  // there is one.
  if (!playerData.HasOneMaxLevelFollower()) return setting.CheckIsAbleToActiveSkill(playerData, kinds);

  constexpr int kMaxLevelWorth = 10;
  // Followers below the required level add nothing; three that reach it are worth 30.
  const auto worth = [&](const std::string& kind) {
    return kMaxLevelWorth *
           playerData.SummarizeFollowerNumber(kind, ZanthoConstant::CONST_LevelRequireToLearnSkill);
  };
  const size_t walk = std::min(kinds.size(), setting.Conditions.size());
  // A non-zero EitherCondition replaces the per-kind conditions, and one kind reaching it is
  // enough. For a value of 25, two qualifying followers (20) fail and three (30) pass.
  if (setting.EitherCondition != 0) {
    for (size_t i = 0; i < walk; ++i) {
      if (worth(kinds[i]) >= setting.EitherCondition) return true;
    }
    return false;
  }
  for (size_t i = 0; i < walk; ++i) {
    const auto condition = setting.Conditions.find(kinds[i]);
    // A kind without a condition of its own does not hold the skill back.
    if (condition != setting.Conditions.end() && worth(kinds[i]) < condition->second) return false;
  }
  return true;
}

}  // namespace zantho

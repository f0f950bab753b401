/*
 * Answers which skills a player may see, learn, equip and use, and takes followers in payment for
 * learning. The checks read the skill table and the player record without changing them;
 * PayForSkill is the one method that alters the record. It does not mark the skill as learned:
 * SkillPanel adds the key to HaveLearnedSkills after a true result.
 */
#include "room/RoomSkillRules.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>

namespace zantho {
namespace {

// The pointer refers into the table itself, so it is good only while that entry stays there; an
// unknown key gives nullptr.
const ZanthoSkillSetting* FindSkill(std::string_view key, const ZanthoSkillTable& table) {
  const auto found = table.find(key);
  return found != table.end() ? &found->second : nullptr;
}

}  // namespace

// The level bound is the same constant PayForSkill passes when it removes followers for the "each"
// form, so that form counts and takes from the same group.
int32_t RoomSkillRules::FollowerCount(const ZanthoPlayerData& player, std::string_view kind) {
  return player.SummarizeFollowerNumber(kind, ZanthoConstant::CONST_LevelRequireToLearnSkill);
}

bool RoomSkillRules::IsLearned(std::string_view key, const ZanthoPlayerData& player) {
  return std::find(player.HaveLearnedSkills.begin(), player.HaveLearnedSkills.end(), key) !=
         player.HaveLearnedSkills.end();
}

bool RoomSkillRules::CheckIfAbleToShownSkill(std::string_view key, const ZanthoSkillTable& table,
                                             const ZanthoPlayerData& player,
                                             const std::vector<std::string>& kinds) {
  const ZanthoSkillSetting* skill = FindSkill(key, table);
  if (skill == nullptr) return false;
  // Only the "each" form reads Conditions; the "either" form is judged from the kinds alone.
  return skill->EitherCondition != 0 ? player.CheckSkillAbleToShown_Either(kinds)
                                     : player.CheckSkillAbleToShown_Each(kinds, skill->Conditions);
}

bool RoomSkillRules::CheckIfAbleToLearnSkill(std::string_view key, const ZanthoSkillTable& table,
                                             const ZanthoPlayerData& player,
                                             const std::vector<std::string>& kinds) {
  const ZanthoSkillSetting* skill = FindSkill(key, table);
  return skill != nullptr && skill->CheckIsAbleToLearnSkill(player, kinds);
}

bool RoomSkillRules::CheckIfAbleToEquipSkill(std::string_view key, const ZanthoSkillTable& table,
                                             const ZanthoPlayerData& player) {
  // A learned key that is no longer in the table fails here, although IsLearned alone would accept
  // it.
  return FindSkill(key, table) != nullptr && IsLearned(key, player);
}

bool RoomSkillRules::CheckIfAbleToUseSkill(std::string_view key, const ZanthoSkillTable& table,
                                           const ZanthoPlayerData& player,
                                           const std::vector<std::string>& kinds) {
  return ZanthoStaticData::CheckIsAbleToUseSkill(key, table, player, kinds);
}

std::vector<std::string> RoomSkillRules::CollectShownSkillKeys(const ZanthoSkillTable& table,
                                                               const ZanthoPlayerData& player,
                                                               const std::vector<std::string>& kinds) {
  std::vector<std::string> keys;
  for (const auto& [key, skill] : table) {
    // The learned test comes first so that a skill stays listed even when paying for it has left
    // too few followers to show it.
    if (IsLearned(key, player) || CheckIfAbleToShownSkill(key, table, player, kinds)) keys.push_back(key);
  }
  return keys;
}

std::vector<std::string> RoomSkillRules::CollectEquipableSkillKeys(const ZanthoPlayerData& player) {
  return player.HaveLearnedSkills;
}

bool RoomSkillRules::PayForSkill(const ZanthoSkillSetting& skill, ZanthoPlayerData& player,
                                 const std::vector<std::string>& kinds) {
  if (skill.EitherCondition > 0) {
    const std::string* payer = nullptr;
    int32_t most = 0;
    for (const std::string& kind : kinds) {
      const int32_t count = FollowerCount(player, kind);
      // The strict comparison keeps the first kind on a tie. With a price of 3 and counts of 2, 6
      // and 6, the first kind is too small, the second becomes the payer and the third does not
      // replace it.
      if (count >= skill.EitherCondition && count > most) {
        payer = &kind;
        most = count;
      }
    }
    if (payer == nullptr) return false;
    player.RemoveAboveSpecifiedLevelFollower(*payer, CONST_EitherPayLevel, skill.EitherCondition);
    return true;
  }

  // Every kind is checked before any follower is taken. With prices of 2 and 3 against counts of 5
  // and 1, the second kind falls short, so the first keeps its 5.
  bool shortOfFollowers = false;
  for (const std::string& kind : kinds) {
    const auto condition = skill.Conditions.find(kind);
    // A kind with no entry, or with a price of zero or less, costs nothing and cannot block the
    // purchase.
    if (condition == skill.Conditions.end() || condition->second <= 0) continue;
    if (FollowerCount(player, kind) < condition->second) {
      platform::Log::Warning("not enough followers");
      shortOfFollowers = true;
    }
  }
  if (shortOfFollowers) return false;
  for (const std::string& kind : kinds) {
    const auto condition = skill.Conditions.find(kind);
    if (condition == skill.Conditions.end() || condition->second <= 0) continue;
    player.RemoveAboveSpecifiedLevelFollower(kind, ZanthoConstant::CONST_LevelRequireToLearnSkill,
                                             condition->second);
  }
  return true;
}

}  // namespace zantho

#pragma once
// The room's rules for skills over the skill table and the player record: which skills the
// list shows, which can be learned, equipped and used, and how learning is paid for with
// followers. Every count is the number of followers of a kind at religion level 1 or more.

#include "data/ZanthoSkillSetting.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

class ZanthoPlayerData;

class RoomSkillRules {
 public:
  // The "either" form: a kind with a follower. The "each" form: every kind that is asked
  // for has one.
  static bool CheckIfAbleToShownSkill(std::string_view key, const ZanthoSkillTable& table,
                                      const ZanthoPlayerData& player, const std::vector<std::string>& kinds);
  static bool CheckIfAbleToLearnSkill(std::string_view key, const ZanthoSkillTable& table,
                                      const ZanthoPlayerData& player, const std::vector<std::string>& kinds);
  // Learned (and still in the table).
  static bool CheckIfAbleToEquipSkill(std::string_view key, const ZanthoSkillTable& table,
                                      const ZanthoPlayerData& player);
  // The learning rule, except that a level-7 follower makes every follower count ten times.
  static bool CheckIfAbleToUseSkill(std::string_view key, const ZanthoSkillTable& table,
                                    const ZanthoPlayerData& player, const std::vector<std::string>& kinds);
  static bool IsLearned(std::string_view key, const ZanthoPlayerData& player);

  // In table order: every key that is learned or may be shown.
  static std::vector<std::string> CollectShownSkillKeys(const ZanthoSkillTable& table,
                                                        const ZanthoPlayerData& player,
                                                        const std::vector<std::string>& kinds);
  static std::vector<std::string> CollectEquipableSkillKeys(const ZanthoPlayerData& player);

  // Takes the skill's price from the followers. "either" (n): the kind with the most
  // followers (the first in kind order on a tie) gives up n of its followers of level 2
  // or more; false when no kind has n. "each": every kind gives up its own number of
  // followers of level 1 or more; when any kind falls short (each one is logged as
  // "not enough followers") nothing is taken and the answer is false.
  static bool PayForSkill(const ZanthoSkillSetting& skill, ZanthoPlayerData& player,
                          const std::vector<std::string>& kinds);

  static int32_t FollowerCount(const ZanthoPlayerData& player, std::string_view kind);

  // Only followers this devout pay for a skill of the "either" form.
  static constexpr int CONST_EitherPayLevel = 2;
};

}  // namespace zantho

#pragma once
// One skill of the skill table and the follower conditions to learn and use it.

#include "data/OrderedDictionary.h"
#include "data/SpreadSheetLoader.h"
#include "data/ZanthoConstant.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

struct ZanthoSkillSetting;
// Keyed by skill key, enumerated in the skill table's row order.
using ZanthoSkillTable = OrderedDictionary<std::string, ZanthoSkillSetting>;

struct ZanthoSkillSetting {
  std::string SkillKey;  // a ZanthoSkill name
  std::string DisplayName;
  std::string Description;
  float ElapsedTime = 0.0f;   // seconds the skill stays active once used
  float CooldownTime = 0.0f;  // seconds before it can be used again
  // 0: every kind must meet its own condition; n: n followers of any one kind suffice.
  int32_t EitherCondition = 0;
  std::map<std::string, int32_t, std::less<>> Conditions;  // kind key -> followers needed

  // Both answer the same: the either-rule when EitherCondition is set, else each kind's own.
  // `Player` is the player record (anything with SummarizeFollowerNumber(kind, minLevel)).
  template <class Player>
  bool CheckIsAbleToLearnSkill(const Player& player, const std::vector<std::string>& kinds) const {
    return EitherCondition != 0 ? CheckIsAbleToSkill_Either(player, kinds, EitherCondition)
                                : CheckIsAbleToSkill_Each(player, kinds);
  }
  template <class Player>
  bool CheckIsAbleToActiveSkill(const Player& player, const std::vector<std::string>& kinds) const {
    return CheckIsAbleToLearnSkill(player, kinds);
  }

  // True as soon as one kind has at least `count` followers.
  template <class Player>
  bool CheckIsAbleToSkill_Either(const Player& player, const std::vector<std::string>& kinds,
                                 int32_t count) const {
    for (const std::string& kind : kinds) {
      if (FollowerCount(player, kind) >= count) return true;
    }
    return false;
  }

  // Walks the kinds while both the kind list and the conditions last; a kind without a
  // condition of its own needs nothing.
  template <class Player>
  bool CheckIsAbleToSkill_Each(const Player& player, const std::vector<std::string>& kinds) const {
    for (size_t i = 0; i < kinds.size() && i < Conditions.size(); ++i) {
      const auto condition = Conditions.find(kinds[i]);
      if (condition != Conditions.end() && FollowerCount(player, kinds[i]) < condition->second) return false;
    }
    return true;
  }

  // Clears and fills the registry's skill table (ZanthoStaticData::m_SkillSetting).
  static bool InitializeSkillSetting();
  // Fills the registry's skill table when it is empty; whether it holds skills now.
  static bool EnsureSkillSetting();
  // Clears `table` and fills it from "SkillSetting" (header row; its cells 5..10 name the
  // kinds of the condition columns). False when the table is missing or unusable.
  static bool InitializeSkillSetting(ZanthoSkillTable& table);
  // The same from rows already parsed; rows too short or with a repeated key are
  // skipped with a logged error.
  static bool FillFromRows(ZanthoSkillTable& table, const SheetRows& rows, const SheetRow& header);

  static constexpr std::string_view CONST_Table = "SkillSetting";
  static constexpr size_t CONST_Cells = 12;
  static constexpr size_t CONST_FirstConditionColumn = 5;
  static constexpr size_t CONST_ConditionColumns = 6;
  static constexpr size_t CONST_EitherColumn = 11;

 private:
  template <class Player>
  static int32_t FollowerCount(const Player& player, std::string_view kind) {
    return player.SummarizeFollowerNumber(kind, ZanthoConstant::CONST_LevelRequireToLearnSkill);
  }
};

}  // namespace zantho

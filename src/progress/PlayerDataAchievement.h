#pragma once
// The achievement counters: decimal integer texts in a DictionarySaver.

#include "progress/DictionarySaver.h"

#include <string>
#include <string_view>

namespace zantho {

class PlayerDataAchievement : public DictionarySaver {
 public:
  // These texts are the keys of the stored entries; after a change to one, counts saved under the
  // old text are no longer found by it.
  static constexpr const char* ConsultVictoryTimes = "ConsultVictoryTimes";
  static constexpr const char* ConsultLevel1to2Times = "ConsultLevel1to2Times";
  static constexpr const char* ConsultLevel2to3Times = "ConsultLevel2to3Times";
  static constexpr const char* ConsultLevel3to4Times = "ConsultLevel3to4Times";
  static constexpr const char* ConsultLevel6to7Times = "ConsultLevel6to7Times";
  static constexpr const char* SkillLearnTimes = "SkillLearnTimes";
  // The two prefixes differ, so a strategy and a study item with the same name keep separate
  // counts.
  static constexpr const char* StrategyUseTimesPrefix = "StrategyUseTimes";
  static constexpr const char* StudyItemBuyTimesPrefix = "StudyItemBuyTimes";
  static constexpr int AchievementCheckPoint = 30;

  int GetSpecifiedValue(std::string_view key) const { return GetInt(key); }
  void SetSpecifiedValue(std::string_view key, int value);
  void IncrementSpecifiedValue(std::string_view key, int amount);

  int GetStrategyUseTimes(std::string_view strategyKind) const;
  void SetStrategyUseTimes(std::string_view strategyKind, int value);
  void IncrementStrategyUseTimes(std::string_view strategyKind);

  int GetStudyItemBuyTimes(std::string_view studyKey) const;
  void SetStudyItemBuyTimes(std::string_view studyKey, int value);
  void IncrementStudyItemBuyTimes(std::string_view studyKey);

  // Every counter of the store added up, whatever its kind; texts that are not numbers count 0.
  int SumTotalPoint() const;

 private:
  // Prefix and name in one text kept for the purpose (valid until the next call), so a
  // counter raised in play makes no new text.
  static std::string_view StrategyKey(std::string_view strategyKind);
  static std::string_view StudyItemKey(std::string_view studyKey);
};

}  // namespace zantho

/*
 * Keeps play counters as decimal texts in the string store, under keys given whole or composed
 * from a prefix and a name. The strategy and study item methods only build the key and pass it on
 * to the general ones.
 */
#include "progress/PlayerDataAchievement.h"

#include "data/NumberText.h"

#include <cstdint>
#include <limits>
#include <string>

namespace zantho {

namespace {

// Counters only grow in play; a sum past the int range stays at its end instead of wrapping.
int SaturatedSum(int64_t sum) {
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// The returned view points into one buffer per thread, which spares an allocation on most calls.
// The next composed key overwrites it, so use or copy a key before composing another, and never
// hold two at once.
std::string_view ComposedKey(std::string_view prefix, std::string_view name) {
  thread_local std::string key;
  key.assign(prefix);
  key.append(name);
  return key;
}

}  // namespace

void PlayerDataAchievement::SetSpecifiedValue(std::string_view key, int value) {
  TryAdd(key, std::to_string(value));
}

void PlayerDataAchievement::IncrementSpecifiedValue(std::string_view key, int amount) {
  // Widening before the addition keeps it from overflowing: 2147483647 plus 1 is summed in 64
  // bits, then held at 2147483647.
  SetSpecifiedValue(key, SaturatedSum(static_cast<int64_t>(GetSpecifiedValue(key)) + amount));
}

std::string_view PlayerDataAchievement::StrategyKey(std::string_view strategyKind) {
  return ComposedKey(StrategyUseTimesPrefix, strategyKind);
}

std::string_view PlayerDataAchievement::StudyItemKey(std::string_view studyKey) {
  return ComposedKey(StudyItemBuyTimesPrefix, studyKey);
}

int PlayerDataAchievement::GetStrategyUseTimes(std::string_view strategyKind) const {
  return GetSpecifiedValue(StrategyKey(strategyKind));
}

void PlayerDataAchievement::SetStrategyUseTimes(std::string_view strategyKind, int value) {
  SetSpecifiedValue(StrategyKey(strategyKind), value);
}

void PlayerDataAchievement::IncrementStrategyUseTimes(std::string_view strategyKind) {
  IncrementSpecifiedValue(StrategyKey(strategyKind), 1);
}

int PlayerDataAchievement::GetStudyItemBuyTimes(std::string_view studyKey) const {
  return GetSpecifiedValue(StudyItemKey(studyKey));
}

void PlayerDataAchievement::SetStudyItemBuyTimes(std::string_view studyKey, int value) {
  SetSpecifiedValue(StudyItemKey(studyKey), value);
}

void PlayerDataAchievement::IncrementStudyItemBuyTimes(std::string_view studyKey) {
  IncrementSpecifiedValue(StudyItemKey(studyKey), 1);
}

int PlayerDataAchievement::SumTotalPoint() const {
  int64_t sum = 0;
  // Adds up every entry of the store, whatever its prefix; text that is not a number counts as 0.
  // Clamping waits until the end, so the order of entries cannot change the total.
  for (const auto& [key, value] : Dict()) sum += ParseIntOrZero(value);
  return SaturatedSum(sum);
}

}  // namespace zantho

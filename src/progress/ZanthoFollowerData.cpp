/*
 * Steps a follower's level up to a ceiling of 7 and turns levels 1 to 3 into a weight.
 */
#include "progress/ZanthoFollowerData.h"

namespace zantho {

void ZanthoFollowerData::IncreaseReligionLevel() {
  ReligionLevel = ReligionLevel >= CONST_MaxReligionLevel ? CONST_MaxReligionLevel : ReligionLevel + 1;
}

int32_t ZanthoFollowerData::GetWeightedReligionValue() const {
  return ReligionLevel >= 1 && ReligionLevel <= CONST_Level3ReligionValue ? ReligionLevel : 0;
}

}  // namespace zantho

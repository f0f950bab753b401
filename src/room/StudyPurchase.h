#pragma once
// What one study purchase did to the five attributes, for the upgrade panel to show.

#include "data/PlayerAttributes.h"

#include <array>
#include <cstdint>

namespace zantho {

struct StudyPurchase {
  std::array<int32_t, CONST_PlayerAttributeCount> Gains{};
  std::array<float, CONST_PlayerAttributeCount> Before{};
  std::array<float, CONST_PlayerAttributeCount> After{};  // as stored (at most 999)
  float Sum = 0.0f;                                       // of the new values before the 999 cap
};

}  // namespace zantho

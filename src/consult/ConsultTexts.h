#pragma once
// The consultation's texts built from localisation keys (a level's name: ui/ReligionLevelText.h).

#include "ui/ReligionLevelText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zantho {

inline constexpr std::string_view CONST_ConsultValueKey = "Consult.ConsultValue";

// "Faith:3": the localised value name, a colon and the value.
std::string ReligionValueText(int32_t value);
// The progress bar's fill for a religion value (a full level is 8).
float ReligionProgress(float value);

}  // namespace zantho

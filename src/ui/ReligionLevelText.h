#pragma once
// The localised name of a follower's religion level, shown by the room and the consultation.

#include <cstdint>
#include <string>
#include <string_view>

namespace zantho {

inline constexpr std::string_view ReligionLevelKey = "Consult.ReligionLevel.";

std::string ReligionLevelText(int32_t level);

}  // namespace zantho

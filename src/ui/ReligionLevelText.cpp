/*
 * Builds the localisation key from the level: 3 looks up "Consult.ReligionLevel.3", with no range
 * check.
 */
#include "ui/ReligionLevelText.h"

#include "platform/widgets/Localization.h"

namespace zantho {

std::string ReligionLevelText(int32_t level) {
  return platform::Localization::Get(std::string(ReligionLevelKey) + std::to_string(level));
}

}  // namespace zantho

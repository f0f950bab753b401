/*
 * Formats a religion value for the consultation as text and as a bar fraction.
 */
#include "consult/ConsultTexts.h"

#include "platform/widgets/Localization.h"
#include "progress/ZanthoFollowerData.h"

namespace zantho {

std::string ReligionValueText(int32_t value) {
  return platform::Localization::Get(CONST_ConsultValueKey) + ":" + std::to_string(value);
}

float ReligionProgress(float value) {
  // Not clamped: 12 against a full level of 8 gives 1.5.
  return value / static_cast<float>(ZanthoFollowerData::CONST_MaxLevelReligionValue);
}

}  // namespace zantho

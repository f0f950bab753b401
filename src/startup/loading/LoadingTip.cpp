/*
 * Builds the loading tips as plain strings from localisation keys and the subject it is given,
 * with no state of its own. Most tips run through Quoted for the title and Titled to join title
 * and body; a strategy tip is a quoted line alone, and the general title stays unquoted. Only the
 * passer-by tip alters its body by level, through PartlyHiddenDescription.
 */
#include "startup/loading/LoadingTip.h"

#include "data/EnumNames.h"
#include "data/SoapBoxCustomerData.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStaticData.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Utf8.h"
#include "progress/ZanthoPlayerData.h"
#include "ui/ReplacePlaceholder.h"

#include <algorithm>
#include <cstddef>

namespace zantho {
namespace {

using platform::Localization;

std::string Titled(std::string_view title, std::string_view body) {
  return std::string(title) + std::string(LoadingTip::CONST_TitleBreak) + std::string(body);
}

}  // namespace

std::string LoadingTip::Quoted(std::string_view text) {
  return ZanthoStaticData::s_StringPrefixQuote + std::string(text) + ZanthoStaticData::s_StringPostfixQuote;
}

// The number itself is the localisation key, so strategy 12 is looked up as "12".
std::string LoadingTip::StrategyTip(int strategyNumber) {
  return Quoted(Localization::Get(std::to_string(strategyNumber)));
}

std::string LoadingTip::CustomerTip(const SoapBoxCustomerData& customer, int level, bool english,
                                    std::string_view mark) {
  const std::string description =
      PartlyHiddenDescription(Localization::Get(customer.Description), level, english, mark,
                              Localization::Get(CONST_HideDescriptionHintKey));
  return Titled(Quoted(Localization::Get(customer.CustomerDisplayName)), description);
}

// The enumerator's name completes both keys, so renaming an enumerator means renaming its
// localisation entries.
std::string LoadingTip::AttributeTip(PlayerDataType type) {
  const std::string name(EnumName(type));
  const std::string description = ReplacePlaceholder(Localization::Get("PlayerData.Description." + name),
                                                     "(value)", AttributeEffectEach10(type));
  return Titled(Quoted(Localization::Get("PlayerData." + name)), description);
}

std::string LoadingTip::SkillTip(const ZanthoSkillSetting& skill) {
  return Titled(Quoted(Localization::Get(skill.DisplayName)), Localization::Get(skill.Description));
}

// The index is not checked; callers keep it from 0 to CONST_GeneralTipCount - 1.
std::string LoadingTip::GeneralTip(int index) {
  return Titled(Localization::Get(CONST_GeneralTitleKey),
                Localization::Get(std::string(CONST_GeneralTipPrefix) + std::to_string(index)));
}

// With 20 characters at level 3 of 7, 20 * 3 / 7 keeps 8 and hides 12, which gives 12 marks, or 4
// in English. Level 0 is raised to 1 and keeps 2. At the highest level the text returns whole,
// without marks or hint.
std::string LoadingTip::PartlyHiddenDescription(std::string_view description, int level, bool english,
                                                std::string_view mark, std::string_view hint) {
  constexpr int kWholeLevel = ZanthoPlayerData::CONST_FollowerMaxLevel;
  const int shown = std::clamp(level, 1, kWholeLevel);
  if (shown == kWholeLevel) return std::string(description);
  // Cut by characters, not bytes: most descriptions are Chinese.
  const std::size_t length = platform::CountUtf8Characters(description);
  // Multiplying before dividing matters in whole numbers: 3 / 7 first would give 0 and hide
  // everything. A text shorter than 7 characters keeps none at level 1.
  const std::size_t kept = length * static_cast<std::size_t>(shown) / kWholeLevel;
  const std::size_t hidden = length - kept;
  std::string text(platform::Utf8Prefix(description, kept));
  const std::size_t marks = english ? hidden / 3 : hidden;
  for (std::size_t i = 0; i < marks; ++i) text += mark;
  return text + " " + std::string(hint);
}

}  // namespace zantho

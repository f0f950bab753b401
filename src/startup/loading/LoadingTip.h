#pragma once
// The tips of the loading scene, one text each: a title (most of them in the quote marks
// of the interface language, as the registry holds them), two line breaks, then a body.

#include "data/PlayerAttributes.h"

#include <string>
#include <string_view>

namespace zantho {

struct SoapBoxCustomerData;
struct ZanthoSkillSetting;

class LoadingTip {
 public:
  static constexpr std::string_view CONST_TitleBreak = "\n\n";
  static constexpr std::string_view CONST_GeneralTitleKey = "Loading.Tip";
  static constexpr std::string_view CONST_GeneralTipPrefix = "Loading.Tip.";
  static constexpr int CONST_GeneralTipCount = 21;
  static constexpr std::string_view CONST_HideDescriptionHintKey = "Loading.HideDescriptionHint";
  static constexpr std::string_view CONST_EnglishFillerMark = " ...";
  static constexpr std::string_view CONST_FillerMark = "－";

  // The text in the registry's opening and closing quote marks.
  static std::string Quoted(std::string_view text);
  // What stands for hidden characters in the interface language.
  static std::string_view FillerMark(bool english) {
    return english ? CONST_EnglishFillerMark : CONST_FillerMark;
  }

  // A strategy line by its number, quoted, without a title.
  static std::string StrategyTip(int strategyNumber);
  // A passer-by kind: its quoted name, then its description as far as `level` shows it.
  static std::string CustomerTip(const SoapBoxCustomerData& customer, int level, bool english,
                                 std::string_view mark);
  // An attribute: its quoted name, then its description with the effect of 10 points filled in.
  static std::string AttributeTip(PlayerDataType type);
  static std::string SkillTip(const ZanthoSkillSetting& skill);
  // One of the general tips "Loading.Tip.0" ... "Loading.Tip.20" under the title "Loading.Tip".
  static std::string GeneralTip(int index);

  // The first level/7 of the description's characters (at least a seventh, all from the
  // highest religion level on).
  // What is hidden becomes marks, one per character, or in English one per three characters
  // (none for fewer), and the hint follows after a space.
  static std::string PartlyHiddenDescription(std::string_view description, int level, bool english,
                                             std::string_view mark, std::string_view hint);
};

}  // namespace zantho

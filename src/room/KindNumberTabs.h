#pragma once
// A strip of tabs, one per passer-by kind, each showing a coloured number. The strategy
// detail writes its per-kind recognition bonus through this, whichever strip stands on
// its "TabList".

#include <string>
#include <string_view>

namespace zantho {

class KindNumberTabs {
 public:
  static constexpr std::string_view COLOR_Green = "[00FF00]";
  static constexpr std::string_view COLOR_Red = "[FF5151]";
  static constexpr std::string_view COLOR_Blue = "[FFFFFF]";

  virtual ~KindNumberTabs() = default;
  // Sets the kind's tab to n, green above 0, red below 0 and white at 0; nothing for a
  // kind without a tab.
  virtual void RefreshNumber(std::string_view kind, int n) = 0;
  // The colour code and number as a tab shows them.
  static std::string NumberText(int n);
};

}  // namespace zantho

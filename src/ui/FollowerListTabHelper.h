#pragma once
// A strip of tabs, one per customer kind, each an object named after its kind under
// "ScrollList/Grid", that shows a number per kind in the tab's label "Label": green above
// 0, red below 0, white at 0. The follower list, the strategy dictionary's detail and the
// examination each show their own numbers on it.

#include "platform/core/Behaviour.h"
#include "ui/UiCollector.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zantho {

class FollowerListTabHelper : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_GridPath = "ScrollList/Grid";
  static constexpr std::string_view CONST_NumberLabel = "Label";
  static constexpr std::string_view COLOR_Green = "[00FF00]";
  static constexpr std::string_view COLOR_Red = "[FF5151]";
  static constexpr std::string_view COLOR_Blue = "[FFFFFF]";

  // Writes the coloured number into the kind's tab; nothing when the strip has no such tab.
  void RefreshNumber(std::string_view kind, int32_t n) const;
  // The colour code and number as a tab shows them.
  static std::string NumberText(int32_t n);
  // The tab object of the kind; null when the strip has none.
  platform::GameObject* Tab(std::string_view kind) const;

 protected:
  void OnCreate() override;

 private:
  std::map<std::string, UiCollector, std::less<>> m_UIs;
};

}  // namespace zantho

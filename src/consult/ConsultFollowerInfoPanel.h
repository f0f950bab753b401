#pragma once
// The follower information panel: one item per follower kind the player has met.

#include "ui/UiPanelHelper.h"

#include <string>
#include <string_view>
#include <vector>

namespace zantho {

class ZanthoPlayerData;

class ConsultFollowerInfoPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_ItemPathPrefix =
      "FollowerListRegion/FollowerListGrid/FollowerInfoItem";
  static constexpr std::string_view CONST_DescriptionPath = "Description";

  // Item i is shown when the player has a follower of kind i, or every item with `showAll`;
  // the description says whether any is shown. Answers how many are shown.
  int Refresh(const ZanthoPlayerData& player, const std::vector<std::string>& kinds, bool showAll);
};

}  // namespace zantho

#pragma once
// The follower information panel: one row per customer kind, shown for the kinds the
// player has followers of, and a line that says whether there are any.

#include "ui/UiPanelHelper.h"

#include <string>
#include <string_view>

namespace zantho {

class RoomManager;

class FollowerInfoPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_GridPath = "FollowerListRegion/FollowerListGrid";
  static constexpr std::string_view CONST_RowPrefix = "FollowerListRegion/FollowerListGrid/FollowerInfoItem";
  static constexpr std::string_view CONST_DescriptionLabel = "Description";

  // Binds the close button to the room's operation.
  void Setup(RoomManager& room);
  // Shows the rows of the kinds owned (every row while the watched-advertisement flag is
  // set), the matching description, pushes the close button and shows the panel.
  void Open();
  void Close();

  // The row of kind i (0 to 5); null when the panel has none.
  platform::GameObject* Row(int kindIndex) const;
};

}  // namespace zantho

#pragma once
// A room item's description, opened by a tap on the item: its picture and its text.

#include "ui/UiPanelHelper.h"

#include <string_view>

namespace zantho {

class RoomItemDescriptionPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_ItemPicturePath = "Item";
  static constexpr std::string_view CONST_TitleLabel = "Title";

  // The picture takes the item's name when the room has a picture of that name.
  void SetItem(std::string_view key, std::string_view text);
};

}  // namespace zantho

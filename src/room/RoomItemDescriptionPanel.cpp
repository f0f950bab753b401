/*
 * Fills the item panel with a picture and a text, checking the key against the room's items before
 * it touches the sprite.
 */
#include "room/RoomItemDescriptionPanel.h"

#include "data/ZanthoConstant.h"
#include "room/RoomItems.h"

#include <algorithm>

namespace zantho {

namespace {
bool HasItemPicture(std::string_view key) {
  const auto& items = ZanthoConstant::CONST_RoomItemList;
  return key == RoomItems::CONST_RandomItemName || std::find(items.begin(), items.end(), key) != items.end();
}
}  // namespace

void RoomItemDescriptionPanel::SetItem(std::string_view key, std::string_view text) {
  // An unlisted key leaves the sprite as it was.
  if (HasItemPicture(key)) UIs().SetSpriteName(CONST_ItemPicturePath, key);
  UIs().SetLabel(CONST_TitleLabel, text);
}

}  // namespace zantho

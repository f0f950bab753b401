#pragma once
// The room items the followers send: which one comes next, and how long one has been in
// the room.

#include "progress/PlayerDataRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

class RoomItems {
 public:
  static constexpr std::string_view CONST_ItemParentPath = "Room/RoomRegion/Background/ItemParent";
  // Shown now and then; a room item like the others for its description.
  static constexpr std::string_view CONST_RandomItemName = "Wardrobe_open";
  static constexpr int32_t CONST_RandomItemShownAbove = 50;
  static constexpr std::string_view LOCALIZEKEY_ItemPrefix = "Room.RoomItem.";
  static constexpr std::string_view LOCALIZEKEY_Received = "Room.ReceivedRoomItem.Received";
  static constexpr std::string_view LOCALIZEKEY_Opened = "Room.ReceivedRoomItem.Opened";
  static constexpr std::string_view LOCALIZEKEY_ItemDescription = "Room.ItemDescription";
  static constexpr std::string_view LOCALIZEKEY_DayFormat = "Room.DayFormat";

  // One of the listed items the player does not own yet, each as likely; none when all are owned.
  static std::optional<std::string> ChooseItemToReceive(const std::vector<ReceivedRoomData>& owned);
  static const ReceivedRoomData* FindOwned(const std::vector<ReceivedRoomData>& owned, std::string_view key);
  // Whole days from `received` to `now`, never below 0.
  static int64_t DaysTogether(int64_t received, int64_t now);
  // The item's localised name.
  static std::string DisplayName(std::string_view key);
  // The description: the item's name and, from its first whole day on, the days it has
  // been in the room (an item not owned counts 0 days).
  static std::string DescriptionText(std::string_view key, const std::vector<ReceivedRoomData>& owned,
                                     int64_t now);
};

}  // namespace zantho

#pragma once
// Opened by a tap on a forbidden mark: the way to the strategy examination (its confirm
// button) and an advertisement button that stays hidden, since there is no other way to
// remove a mark.

#include "room/RoomConfirmPanel.h"

#include <string_view>

namespace zantho {

class RemoveForbiddenPanel : public RoomConfirmPanel {
 public:
  static constexpr std::string_view CONST_WatchAdvertisementPath = "Background/WatchAdvertisement";

  void HideWatchAdvertisement();
};

}  // namespace zantho

#pragma once
// The niche's offer, made from its template on the first tap on the niche: its confirm
// button removes the niche for money and a follower of every kind.

#include "room/RoomConfirmPanel.h"

#include <string_view>

namespace zantho {

class NichePanel : public RoomConfirmPanel {
 public:
  static constexpr std::string_view CONST_Template = "Room/NichePanel";
};

}  // namespace zantho

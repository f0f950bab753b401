#include "room/RoomRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "room/FollowerInfoPanel.h"
#include "room/FollowerListUIHelper.h"
#include "room/FollowerMarketTradePanel.h"
#include "room/FollowerPanel.h"
#include "room/FollowerTabHelper.h"
#include "room/RoomManager.h"

namespace zantho {

void RegisterRoomComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<RoomManager>("RoomManager");
  // Followers
  ComponentRegistry::Register<FollowerPanel>("FollowerPanel");
  ComponentRegistry::Register<FollowerListUIHelper>("FollowerListUIHelper");
  ComponentRegistry::Register<FollowerTabHelper>("FollowerTabHelper");
  ComponentRegistry::Register<FollowerInfoPanel>("FollowerInfoPanel");
  ComponentRegistry::Register<FollowerMarketTradePanel>("FollowerMarketTradePanel");
}

}  // namespace zantho

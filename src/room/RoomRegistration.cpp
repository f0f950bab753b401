#include "room/RoomRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "room/RoomManager.h"

namespace zantho {

void RegisterRoomComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<RoomManager>("RoomManager");
}

}  // namespace zantho

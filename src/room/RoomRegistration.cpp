#include "room/RoomRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "room/RoomManager.h"
#include "room/RoomSkillListUIHelper.h"
#include "room/SkillPanel.h"

namespace zantho {

void RegisterRoomComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<RoomManager>("RoomManager");
  ComponentRegistry::Register<SkillPanel>("SkillPanel");
  ComponentRegistry::Register<RoomSkillListUIHelper>("RoomSkillListUIHelper");
}

}  // namespace zantho

#include "room/RoomRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "room/EventMessagePanel.h"
#include "room/GoToSoapBoxConfirmPanel.h"
#include "room/GuidePanel.h"
#include "room/IntroductionPanel.h"
#include "room/RoomConfirmPanel.h"
#include "room/RoomManager.h"

namespace zantho {

void RegisterRoomComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<RoomManager>("RoomManager");
  ComponentRegistry::Register<GoToSoapBoxConfirmPanel>("GoToSoapBoxConfirmPanel");
  ComponentRegistry::Register<EventMessagePanel>("EventMessagePanel");
  ComponentRegistry::Register<GuidePanel>("GuidePanel");
  ComponentRegistry::Register<IntroductionPanel>("IntroductionPanel");
  ComponentRegistry::Register<RoomConfirmPanel>("RoomConfirmPanel");
}

}  // namespace zantho

#pragma once
// The nine room events. Each that finds nothing to do logs why and leaves the room as it
// was; the others change the record, save it and queue their message.

#include "room/RoomEventDraw.h"

namespace zantho {

class RoomManager;

class RoomEvents {
 public:
  static void TryTriggerEvent(RoomManager& room, RoomEvent event);

 private:
  static void TryGenerateForbidden(RoomManager& room, RoomEvent event);
  static void TryReduceStudyAmount(RoomManager& room);
  static void TryPayRent(RoomManager& room);
  static void TryFollowerLeave(RoomManager& room);
  static void FollowerTraderComes(RoomManager& room);
  static void NothingHappen(RoomManager& room);
};

}  // namespace zantho

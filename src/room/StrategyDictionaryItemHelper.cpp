/*
 * Reports a press on a row to the room, passing the row object's name as the key; with no room
 * set, the press does nothing.
 */
#include "room/StrategyDictionaryItemHelper.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "room/RoomManager.h"

namespace zantho {

void StrategyDictionaryItemHelper::Click() {
  if (RoomManager* room = s_System.Get()) room->TryPressStrategyDictionaryItem(GetGameObject().Name());
}

void StrategyDictionaryItemHelper::Methods(platform::MethodList& m) {
  m("Click", [this] { Click(); });
}

}  // namespace zantho

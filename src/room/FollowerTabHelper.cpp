/*
 * Passes its object's name to the room as the kind, so renaming a tab object changes what it
 * selects.
 */
#include "room/FollowerTabHelper.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "room/RoomManager.h"

namespace zantho {

void FollowerTabHelper::Select() {
  if (RoomManager* room = m_System.Get()) room->TrySelectFollower(GetGameObject().Name());
}

void FollowerTabHelper::Methods(platform::MethodList& m) {
  m("Select", [this] { Select(); });
}

}  // namespace zantho

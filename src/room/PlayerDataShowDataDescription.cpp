/*
 * Passes a tap on an attribute to the room, with the object's own name as the key and itself as
 * the source. It only dims the back panel; PlayerDataPopUpPanel restores it through BackPanel()
 * when the pop-up closes.
 */
#include "room/PlayerDataShowDataDescription.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/UiRect.h"
#include "room/RoomManager.h"

namespace zantho {

void PlayerDataShowDataDescription::Fields(platform::FieldVisitor& v) {
  v("m_System", m_System);
  v("m_BackPanel", m_BackPanel);
}

void PlayerDataShowDataDescription::Methods(platform::MethodList& m) {
  m("ShowDataDescription", [this] { ShowDataDescription(); });
  m("CloseDataDescription", [this] { CloseDataDescription(); });
}

void PlayerDataShowDataDescription::SetSystem(RoomManager& system) { m_System.Reset(&system); }

void PlayerDataShowDataDescription::ShowDataDescription() {
  if (platform::UiRect* back = m_BackPanel.Get()) back->SetAlpha(CONST_DimmedAlpha);
  // The object's name is the key for the value and the texts, so renaming the object changes what
  // the pop-up looks up.
  if (RoomManager* system = m_System.Get()) system->ShowDataDescription(GetGameObject().Name(), this);
}

void PlayerDataShowDataDescription::CloseDataDescription() {
  if (RoomManager* system = m_System.Get()) system->CloseDataDescription();
}

}  // namespace zantho

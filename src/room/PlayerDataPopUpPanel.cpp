/*
 * Fills the pop-up for one attribute, opens it, and on closing makes the asker's back panel opaque
 * again. The request carries the attribute's name and the object that asked; that object is
 * remembered until the close, which needs its back panel. Setup has to come first for the block
 * button's method to reach the room.
 */
#include "room/PlayerDataPopUpPanel.h"

#include "data/PlayerAttributes.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UiRect.h"
#include "progress/ZanthoPlayerData.h"
#include "room/AttributeDescription.h"
#include "room/PlayerDataShowDataDescription.h"
#include "room/RoomFind.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"

#include <cmath>
#include <string>

namespace zantho {

void PlayerDataPopUpPanel::Setup(RoomManager& system) { m_System.Reset(&system); }

void PlayerDataPopUpPanel::Methods(platform::MethodList& m) {
  UiPanelHelper::Methods(m);
  // Asks the room to close rather than closing here; without a room nothing happens. The member
  // function of the same name does the actual closing.
  m("CloseDataDescription", [this] {
    if (RoomManager* system = m_System.Get()) system->CloseDataDescription();
  });
}

void PlayerDataPopUpPanel::SetupStructure() {
  UiPanelHelper::SetupStructure();
  m_Block.Reset(RoomFind<platform::Button>(GetGameObject(), CONST_BlockPath,
                                           "null == PlayerDataPopUpPanel/BlockSprite"));
}

void PlayerDataPopUpPanel::ShowDataDescription(std::string_view key, PlayerDataShowDataDescription* source) {
  // Stays 0 when the key names no attribute; the labels are filled and the panel opens all the
  // same.
  float value = 0.0f;
  if (const std::optional<ZanthoPlayerDataAttribute> attribute = EnumFromName<ZanthoPlayerDataAttribute>(key))
    value = ZanthoStaticData::PlayerData().GetData(AttributeIndex(*attribute));
  UIs().SetLabel("Value", std::to_string(static_cast<int>(std::floor(value))));
  UIs().SetLabel("Label", platform::Localization::Get("PlayerData." + std::string(key)));
  UIs().SetLabel("Description", AttributeDescription(key));
  m_Source.Reset(source);
  OpenRoomPanel(*this, m_Block.Get());
}

void PlayerDataPopUpPanel::CloseDataDescription() {
  // The asker is held weakly and may have no back panel; the pop-up closes either way. The alpha
  // goes to full, not to a remembered earlier value.
  if (PlayerDataShowDataDescription* source = m_Source.Get()) {
    if (platform::UiRect* back = source->BackPanel()) back->SetAlpha(1.0f);
  }
  CloseRoomPanel(*this, m_Block.Get());
}

}  // namespace zantho

/*
 * After the base setup, finds the confirm button below the panel and keeps a weak handle for
 * ConfirmButton().
 */
#include "room/RoomConfirmPanel.h"

#include "platform/widgets/Button.h"
#include "ui/SceneFind.h"

namespace zantho {

void RoomConfirmPanel::SetupStructure() {
  PanelHelper::SetupStructure();
  m_ConfirmButton.Reset(
      SceneFind::ComponentFind<platform::Button>(&GetGameObject(), CONST_ConfirmButtonPath));
}

}  // namespace zantho

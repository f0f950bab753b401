/*
 * Looks up the row list and the two arrows once, when the panel's structure is set up, and keeps
 * them for the accessors. The base setup runs first.
 */
#include "room/StrategyDictionaryPanel.h"

#include "platform/widgets/Button.h"
#include "room/StrategyDictionaryUIHelper.h"
#include "ui/SceneFind.h"

namespace zantho {

void StrategyDictionaryPanel::SetupStructure() {
  PanelHelper::SetupStructure();
  m_List.Reset(
      SceneFind::ComponentFind<StrategyDictionaryUIHelper>(&GetGameObject(), CONST_StrategiesZonePath));
  m_LeftButton.Reset(SceneFind::ComponentFind<platform::Button>(&GetGameObject(), CONST_LeftButtonPath));
  m_RightButton.Reset(SceneFind::ComponentFind<platform::Button>(&GetGameObject(), CONST_RightButtonPath));
}

}  // namespace zantho

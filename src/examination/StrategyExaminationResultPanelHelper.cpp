/*
 * Looks up the ribbon and the room button below the panel's own object at set-up; later calls
 * switch the ribbon and write the verdict label.
 */
#include "examination/StrategyExaminationResultPanelHelper.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/SceneFind.h"

namespace zantho {

void StrategyExaminationResultPanelHelper::SetupStructure() {
  PanelHelper::SetupStructure();
  m_Ribbon.Reset(SceneFind::ObjectFind(&GetGameObject(), CONST_RibbonPath));
  m_ToRoomButton.Reset(SceneFind::ComponentFind<platform::Button>(&GetGameObject(), CONST_ToRoomButtonPath));
}

void StrategyExaminationResultPanelHelper::ShowRibbon(bool show) {
  // Without a ribbon, as before SetupStructure has run, this does nothing, so the verdict text can
  // still be shown.
  if (platform::GameObject* ribbon = m_Ribbon.Get()) ribbon->SetActive(show);
}

void StrategyExaminationResultPanelHelper::SetContent(std::string_view text) {
  UIs().SetLabel(CONST_ContentLabel, text);
}

}  // namespace zantho

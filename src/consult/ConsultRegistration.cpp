/*
 * Ties the consultation's component types to text names in the component registry, and hands the
 * process state a reset for the data the scene manager shares between instances.
 */
#include "consult/ConsultRegistration.h"

#include "consult/ConsultConfirmPanel.h"
#include "consult/ConsultFollowerInfoPanel.h"
#include "consult/ConsultFollowerTabHelper.h"
#include "consult/ConsultPanelHelper.h"
#include "consult/ConsultResultPanelHelper.h"
#include "consult/ConsultSceneManager.h"
#include "consult/FollowerSelectionPanelHelper.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"

namespace zantho {

void RegisterConsultComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<ConsultSceneManager>("ConsultSceneManager");
  ComponentRegistry::Register<ConsultConfirmPanel>("ConsultConfirmPanel");
  ComponentRegistry::Register<ConsultPanelHelper>("ConsultPanelHelper");
  ComponentRegistry::Register<ConsultResultPanelHelper>("ConsultResultPanelHelper");
  ComponentRegistry::Register<FollowerSelectionPanelHelper>("FollowerSelectionPanelHelper");
  ComponentRegistry::Register<ConsultFollowerInfoPanel>("ConsultFollowerInfoPanel");
  ComponentRegistry::Register<ConsultFollowerTabHelper>("ConsultFollowerTabHelper");
  // The shared data is a static member, so it outlives each single scene manager. ResetStatics is
  // static too, which lets the lambda capture nothing and run when no manager exists.
  platform::ProcessState::RegisterReset("zantho::ConsultSceneManager",
                                        [] { ConsultSceneManager::ResetStatics(); });
}

}  // namespace zantho

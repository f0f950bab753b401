/*
 * Enters the examination's two component types in the component registry, each under its class
 * name as text; that text must stay in step with whatever looks the type up.
 */
#include "examination/ExaminationRegistration.h"

#include "examination/StrategyExaminationManager.h"
#include "examination/StrategyExaminationResultPanelHelper.h"

#include "platform/core/ComponentRegistry.h"

namespace zantho {

void RegisterExaminationComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<StrategyExaminationManager>("StrategyExaminationManager");
  ComponentRegistry::Register<StrategyExaminationResultPanelHelper>("StrategyExaminationResultPanelHelper");
}

}  // namespace zantho

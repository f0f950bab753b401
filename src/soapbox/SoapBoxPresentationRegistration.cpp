#include "soapbox/SoapBoxPresentationRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"
#include "soapbox/CustomerDialogHelper.h"
#include "soapbox/CustomerStatiscsController.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/RandomizeAStrategyText.h"
#include "soapbox/VictoryPanelController.h"

namespace zantho {

void RegisterSoapBoxPresentationComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<MessageQueueController>("MessageQueueController");
  ComponentRegistry::Register<CustomerDialogHelper>("CustomerDialogHelper");
  ComponentRegistry::Register<RandomizeAStrategyText>("RandomizeAStrategyText");
  ComponentRegistry::Register<VictoryPanelController>("VictoryPanelController");
  ComponentRegistry::Register<CustomerStatiscsController>("CustomerStatiscsController");
  platform::ProcessState::RegisterReset("zantho::RandomizeAStrategyText",
                                        [] { RandomizeAStrategyText::s_SpeifiedIndex = -1; });
}

}  // namespace zantho

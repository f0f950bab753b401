/*
 * Registers four component classes under the text names by which scene files refer to them, so
 * renaming a string here breaks the scenes that use it, even though the code still compiles.
 */
#include "soapbox/SoapBoxPresentationRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "soapbox/CustomerDialogHelper.h"
#include "soapbox/CustomerStatiscsController.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/VictoryPanelController.h"

namespace zantho {

void RegisterSoapBoxPresentationComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<MessageQueueController>("MessageQueueController");
  ComponentRegistry::Register<CustomerDialogHelper>("CustomerDialogHelper");
  ComponentRegistry::Register<VictoryPanelController>("VictoryPanelController");
  ComponentRegistry::Register<CustomerStatiscsController>("CustomerStatiscsController");
}

}  // namespace zantho

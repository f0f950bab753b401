#include "soapbox/rules/SoapBoxRulesRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

namespace zantho {

void RegisterSoapBoxRulesComponents() {
  platform::ComponentRegistry::Register<SoapBoxCustomerAI>("SoapBoxCustomerAI");
}

}  // namespace zantho

/*
 * Makes the passer-by component known by name and hands over two resets, so that formula counters
 * and shared passer-by state, both static, can be put back together.
 */
#include "soapbox/rules/SoapBoxRulesRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

namespace zantho {

void RegisterSoapBoxRulesComponents() {
  platform::ComponentRegistry::Register<SoapBoxCustomerAI>("SoapBoxCustomerAI");
  platform::ProcessState::RegisterReset("zantho::SoapBoxCalculation", &SoapBoxCalculation::Reset);
  platform::ProcessState::RegisterReset("zantho::SoapBoxCustomerAI", &SoapBoxCustomerAI::ResetShared);
}

}  // namespace zantho

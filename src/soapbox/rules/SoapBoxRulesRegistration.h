#pragma once
// The component types of the soapbox rules (the passer-by).

namespace zantho {

void RegisterSoapBoxRulesComponents();

}  // namespace zantho

#pragma once
// The component types of the soapbox rules (the passer-by), and the resets of the
// session's formula counters and of the passers-by's shared sounds, cameras and effect.

namespace zantho {

void RegisterSoapBoxRulesComponents();

}  // namespace zantho

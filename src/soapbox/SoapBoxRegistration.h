#pragma once
// The component types of the soapbox session scene, and the resets of its statics.

namespace zantho {

void RegisterSoapBoxComponents();

}  // namespace zantho

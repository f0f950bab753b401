#pragma once
// The component types of the soapbox session scene.

namespace zantho {

void RegisterSoapBoxComponents();

}  // namespace zantho

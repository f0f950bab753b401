#pragma once

namespace zantho {

// The consultation's component types and the reset of its shared flame template.
void RegisterConsultComponents();

}  // namespace zantho

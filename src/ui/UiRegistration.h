#pragma once

namespace zantho {

// Makes the interface-support behaviours known to scene files by their type names, and
// registers the reset of the back key's button chain.
void RegisterUiComponents();

}  // namespace zantho

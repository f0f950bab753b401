#pragma once

namespace zantho {

// Makes the interface-support behaviours known to scene files by their type names.
void RegisterUiComponents();

}  // namespace zantho

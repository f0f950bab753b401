#pragma once

namespace zantho {

// Registers the reset of the loading scene's target (LoadingSetting) with
// platform::ProcessState.
void RegisterStartupResets();

}  // namespace zantho

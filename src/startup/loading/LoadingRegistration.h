#pragma once
// The component types of the loading scene and the timed scene change.

namespace zantho {

void RegisterLoadingComponents();

}  // namespace zantho

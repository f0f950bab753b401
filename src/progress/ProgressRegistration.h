#pragma once
// The progress components scene files can name.

namespace zantho {

void RegisterProgressComponents();

}  // namespace zantho

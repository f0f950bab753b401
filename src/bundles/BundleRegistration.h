#pragma once

namespace zantho {

// The bundle loaders that scene files can name, and the resets of the bundle manager and
// of the loaders' shared settings.
void RegisterBundleComponents();

}  // namespace zantho

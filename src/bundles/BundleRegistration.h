#pragma once

namespace zantho {

// The bundle loaders that scene files can name.
void RegisterBundleComponents();

}  // namespace zantho

#pragma once

namespace platform {

// Makes the world components (cameras, animators, sounds, effects, renderers, touch
// areas) known to scene files by their type names.
void RegisterWorldComponents();

}  // namespace platform

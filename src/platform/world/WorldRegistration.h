#pragma once

namespace platform {

// Makes the world components (cameras, animators, sounds, effects, renderers, touch
// areas) known to scene files by their type names, and registers the reset of the sound
// clips held in memory.
void RegisterWorldComponents();

}  // namespace platform

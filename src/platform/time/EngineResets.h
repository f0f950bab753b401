#pragma once

namespace platform {

// Registers the engine's own process-wide resets with ProcessState: the frame loop (scenes
// and their objects, routines, input, the clock), the device, an empty store in memory and
// the random sequence. Registered before the libraries' own resets, they run first, so
// objects are destroyed while the statics their OnDestroy hooks reach are still intact.
void RegisterEngineResets();

}  // namespace platform

#pragma once
// Every component type that scene files may name, and every library's reset of its
// process-wide state, made known once at start-up.

namespace zantho {

// Registers the component types and the resets of every library (the engine's first).
void RegisterComponentTypes();

// A new run in this process: registers as above, then puts every registered piece of
// process-wide state back to its start (platform::ProcessState::ResetAll). Tests call it
// in SetUp; a fixture that needs a particular seed, store or language sets it afterwards.
void ResetProcessState();

}  // namespace zantho

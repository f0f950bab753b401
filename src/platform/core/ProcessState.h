#pragma once
// State that outlives scenes (registries, caches, the store, the clock) goes back to its
// start in one call. Each library registers the resets of its statics beside its
// component types; tests and a new run call ResetAll, so no test sees another's state.
//
//   ProcessState::RegisterReset("platform::Localization", [] { Localization::Reset(); });
//   ProcessState::ResetAll();

#include <functional>
#include <string_view>

namespace platform {

class ProcessState {
 public:
  // Keyed by name: registering a name again replaces its reset, which keeps the place of
  // the first registration (registration functions may run more than once).
  static void RegisterReset(std::string_view name, std::function<void()> reset);
  // Runs every registered reset in registration order.
  static void ResetAll();
};

}  // namespace platform

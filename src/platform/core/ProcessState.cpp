#include "platform/core/ProcessState.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct NamedReset {
  std::string name;
  std::function<void()> reset;
};

std::vector<NamedReset>& Resets() {
  static std::vector<NamedReset> resets;
  return resets;
}

}  // namespace

void ProcessState::RegisterReset(std::string_view name, std::function<void()> reset) {
  for (NamedReset& entry : Resets()) {
    if (entry.name == name) {
      entry.reset = std::move(reset);
      return;
    }
  }
  Resets().push_back({std::string(name), std::move(reset)});
}

void ProcessState::ResetAll() {
  // A copy, so a reset that registers (or replaces) resets does not pull the list from under it.
  const std::vector<NamedReset> resets = Resets();
  for (const NamedReset& entry : resets) {
    if (entry.reset) entry.reset();
  }
}

}  // namespace platform

#pragma once

namespace zantho {

// Registers the resets of the cross-scene registry (ZanthoStaticData) and of the server
// addresses with platform::ProcessState.
void RegisterDataResets();

}  // namespace zantho

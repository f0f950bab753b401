#pragma once

namespace zantho {

// Registers the resets of the HTTP client's transfers and trusted certificate and of the
// game-server time-outs with platform::ProcessState.
void RegisterNetworkResets();

}  // namespace zantho

/*
 * Hooks the static scene-change state into the process-wide reset, under its own key.
 */
#include "startup/StartupRegistration.h"

#include "platform/core/ProcessState.h"
#include "startup/LoadingSetting.h"

namespace zantho {

void RegisterStartupResets() {
  platform::ProcessState::RegisterReset("zantho::LoadingSetting", &LoadingSetting::Reset);
}

}  // namespace zantho

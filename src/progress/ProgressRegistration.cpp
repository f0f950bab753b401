/*
 * Registers LoadPlayerData under the name by which a scene file can place it.
 */
#include "progress/ProgressRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "progress/LoadPlayerData.h"

namespace zantho {

void RegisterProgressComponents() { platform::ComponentRegistry::Register<LoadPlayerData>("LoadPlayerData"); }

}  // namespace zantho

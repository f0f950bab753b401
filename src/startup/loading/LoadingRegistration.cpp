/*
 * Registers the loading scene's two behaviours with the component registry, each under its own
 * class name as the lookup string.
 */
#include "startup/loading/LoadingRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "startup/loading/Loading.h"
#include "startup/loading/WaitSecChangeScene.h"

namespace zantho {

void RegisterLoadingComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<Loading>("Loading");
  ComponentRegistry::Register<WaitSecChangeScene>("WaitSecChangeScene");
}

}  // namespace zantho

/*
 * Registers the cross-promotion components with the component registry under their string names.
 */
#include "crosspromo/CrossPromoRegistration.h"

#include "crosspromo/CrossPlayOpenURLs.h"
#include "crosspromo/TarnwickCrossAdvertisementManager.h"
#include "platform/core/ComponentRegistry.h"

namespace zantho {

void RegisterCrossPromoComponents() {
  using platform::ComponentRegistry;
  // The shared base manager is not registered here, only this concrete variant.
  ComponentRegistry::Register<TarnwickCrossAdvertisementManager>("TarnwickCrossAdvertisementManager");
  ComponentRegistry::Register<CrossPlayOpenURLs>("CrossPlayOpenURLs");
}

}  // namespace zantho

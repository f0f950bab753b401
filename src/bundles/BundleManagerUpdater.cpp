/*
 * Passes each Update call on to the static bundle manager and keeps no state itself.
 */
#include "bundles/BundleManagerUpdater.h"

#include "bundles/BundleManager.h"

namespace zantho {

void BundleManagerUpdater::Update() { BundleManager::Update(); }

}  // namespace zantho

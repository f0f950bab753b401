#include "bundles/BundleRegistration.h"

#include "bundles/ABChangeSceneReleaser.h"
#include "bundles/ABDownloader.h"
#include "bundles/ABFetcherLoaderBase.h"
#include "bundles/CheckABVariant.h"
#include "bundles/LoaderExample.h"

#include "platform/core/ComponentRegistry.h"

namespace zantho {

void RegisterBundleComponents() {
  platform::ComponentRegistry::Register<LoaderExample>("LoaderExample");
  platform::ComponentRegistry::Register<ABFetcherLoaderBase>("ABFetcherLoaderBase");
  platform::ComponentRegistry::Register<CheckABVariant>("CheckABVariant");
  platform::ComponentRegistry::Register<ABDownloader>("ABDownloader");
  platform::ComponentRegistry::Register<ABChangeSceneReleaser>("ABChangeSceneReleaser");
}

}  // namespace zantho

/*
 * Registers the bundle behaviours under the text names they are looked up by, and hands over the
 * functions that put the bundle code's static state back.
 */
#include "bundles/BundleRegistration.h"

#include "bundles/ABChangeSceneReleaser.h"
#include "bundles/ABDownloader.h"
#include "bundles/ABFetcherLoaderBase.h"
#include "bundles/BundleManager.h"
#include "bundles/CheckABVariant.h"
#include "bundles/LanguageOptions.h"
#include "bundles/LoaderExample.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"

namespace zantho {

void RegisterBundleComponents() {
  // The string is a lookup key separate from the C++ type name, so renaming a class must leave it
  // alone.
  platform::ComponentRegistry::Register<LoaderExample>("LoaderExample");
  platform::ComponentRegistry::Register<ABFetcherLoaderBase>("ABFetcherLoaderBase");
  platform::ComponentRegistry::Register<CheckABVariant>("CheckABVariant");
  platform::ComponentRegistry::Register<LanguageOptions>("LanguageOptions");
  platform::ComponentRegistry::Register<ABDownloader>("ABDownloader");
  platform::ComponentRegistry::Register<ABChangeSceneReleaser>("ABChangeSceneReleaser");
  // These two classes keep state in static members, which outlive every scene object.
  platform::ProcessState::RegisterReset("zantho::BundleManager", &BundleManager::Reset);
  platform::ProcessState::RegisterReset("zantho::ABFetcherLoaderBase", &ABFetcherLoaderBase::ResetStatics);
}

}  // namespace zantho

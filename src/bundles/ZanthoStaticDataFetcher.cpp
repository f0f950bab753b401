// The registry's fetcher operation lives with the fetcher, which needs scene objects.

#include "bundles/ABFetcherLoaderBase.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"

namespace zantho {

ABFetcherLoaderBase* ZanthoStaticData::GetABFetcher() {
  // A fetcher takes itself out of the registry when it is destroyed (ABFetcherLoaderBase::OnDestroy).
  if (s_ABFetcher == nullptr) {
    platform::GameObject& object = platform::GameObject::Create("ABFetcher");
    s_ABFetcher = &object.AddComponent<ABFetcherLoaderBase>();
  }
  return s_ABFetcher;
}

}  // namespace zantho

// The registry's fetcher operation lives with the fetcher, which needs scene objects.

#include "bundles/ABFetcherLoaderBase.h"

#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"

namespace zantho {

namespace {
// The fetcher last handed out, to tell a destroyed one from a live one.
ABFetcherLoaderBase* s_SeenFetcher = nullptr;
platform::Weak<ABFetcherLoaderBase> s_SeenHandle;
}  // namespace

ABFetcherLoaderBase* ZanthoStaticData::GetABFetcher() {
  if (s_ABFetcher != nullptr && s_ABFetcher != s_SeenFetcher) {
    s_SeenFetcher = s_ABFetcher;
    s_SeenHandle.Reset(s_ABFetcher);
  }
  if (s_ABFetcher == nullptr || !s_SeenHandle) {
    platform::GameObject& object = platform::GameObject::Create("ABFetcher");
    s_ABFetcher = &object.AddComponent<ABFetcherLoaderBase>();
    s_SeenFetcher = s_ABFetcher;
    s_SeenHandle.Reset(s_ABFetcher);
  }
  return s_ABFetcher;
}

}  // namespace zantho

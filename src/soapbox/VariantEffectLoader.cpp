/*
 * Coroutine that waits until the shared bundle fetcher is initialized, then starts two independent
 * loads on it, one for the flame document and one for the sound. Neither load is awaited, so this
 * routine can end before the results arrive, and they may come in either order. If the loader
 * disappears or an asset has the wrong type, neither callback is called for it.
 */
#include "soapbox/VariantEffectLoader.h"

#include "bundles/ABFetcherLoaderBase.h"
#include "data/ZanthoStaticData.h"
#include "platform/bundles/BundleAssets.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"
#include "platform/world/AudioSource.h"

#include <string>
#include <utility>

namespace zantho {

platform::Routine LoadVariantEffect(platform::Weak<platform::AudioSource> flameAudio,
                                    std::function<void(std::shared_ptr<const platform::Json>)> onFlames,
                                    std::function<void()> onNoFetcher) {
  co_await platform::WaitFrames(1);
  if (ZanthoStaticData::s_ABFetcher == nullptr) {
    platform::Log::Info(
        "StartCheckLoadVariantEffect no bundle fetcher (a direct start): no flame effect or flame sound");
    if (onNoFetcher) onNoFetcher();
    co_return;
  }
  platform::Weak<ABFetcherLoaderBase> loader(ZanthoStaticData::GetABFetcher());
  co_await platform::WaitFrames(1);
  if (!loader) {
    platform::Log::Warning("StartCheckLoadVariantEffect null == loader");
    co_return;
  }
  // Another user of the fetcher may already have asked for initialization, so it is requested only
  // once.
  if (!loader->IsInitialized() && !loader->HasInitRequest()) loader->StartInitialize();
  while (loader && !loader->IsInitialized()) co_await platform::WaitFrames(1);
  // The wait also ends when the loader is destroyed, so it is tested again before use.
  if (!loader) co_return;

  loader->StartRoutine(loader->CheckAndLoadAsset_Callback(
      std::string(CONST_FlamesBundle), std::string(CONST_FlamesAsset),
      [onFlames = std::move(onFlames)](auto asset) {
        // Yields null for a missing asset as well as for another type.
        const auto* flames = dynamic_cast<const platform::SceneDocumentAsset*>(asset.get());
        if (flames == nullptr) return;
        platform::Log::Info("StartCheckLoadVariantEffect FlamesParticleEffect");
        onFlames(flames->Document());
      }));
  loader->StartRoutine(loader->CheckAndLoadAsset_Callback(
      std::string(CONST_FlameAudioBundle), std::string(CONST_FlameAudioAsset), [flameAudio](auto asset) {
        const auto* clip = dynamic_cast<const platform::AudioClipAsset*>(asset.get());
        if (clip == nullptr) return;
        platform::Log::Info("StartCheckLoadVariantEffect ZanthoAudio");
        // Held weakly, since the scene may have dropped the source before the clip arrives.
        if (platform::AudioSource* audio = flameAudio.Get()) {
          audio->SetClip(clip->Name());
          audio->SetClipLength(clip->Length());
        }
      }));
}

}  // namespace zantho

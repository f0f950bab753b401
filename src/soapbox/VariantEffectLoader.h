#pragma once
// Fetches what the content bundles bring to the scenes with flames: the flame effect's scene
// document and the flame sound. The session and the consultation both use it. A direct start
// (--scene) has no bundle fetcher by design and plays without them.

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/services/Json.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class AudioSource;
}

namespace zantho {

inline constexpr std::string_view CONST_FlamesBundle = "ab_flamesparticleeffect";
inline constexpr std::string_view CONST_FlamesAsset = "FlamesParticleEffect";
inline constexpr std::string_view CONST_FlameAudioBundle = "ab_audiozantho";
inline constexpr std::string_view CONST_FlameAudioAsset = "ZanthoAudio";

// Waits for the fetcher, then hands the effect's document to `onFlames` and puts the sound
// on `flameAudio`; without a fetcher it calls `onNoFetcher` (when given) and ends.
platform::Routine LoadVariantEffect(platform::Weak<platform::AudioSource> flameAudio,
                                    std::function<void(std::shared_ptr<const platform::Json>)> onFlames,
                                    std::function<void()> onNoFetcher);

}  // namespace zantho

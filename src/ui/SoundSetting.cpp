/*
 * Keeps the sound switch in the key-value store and turns it into a listener volume of 1 or 0.
 */
#include "ui/SoundSetting.h"

#include "platform/services/KeyValueStore.h"
#include "platform/world/AudioListener.h"

namespace zantho {

bool SoundSetting::IsOn() { return platform::KeyValueStore::Current().GetInt(PrefsKey_SoundOn, 1) != 0; }

void SoundSetting::SetOn(bool on) {
  platform::KeyValueStore::Current().SetIntNow(PrefsKey_SoundOn, on ? 1 : 0);
  // Reads the value back, so the store must be written first.
  ApplyStored();
}

void SoundSetting::ApplyStored() { platform::AudioListener::SetVolume(IsOn() ? 1.0f : 0.0f); }

}  // namespace zantho

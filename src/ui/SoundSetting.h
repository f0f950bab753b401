#pragma once
// The player's sound switch: kept in the store under "SoundOn" (1 for on, the default)
// and applied to the whole game through the audio listener.

#include <string_view>

namespace zantho {

class SoundSetting {
 public:
  static constexpr std::string_view PrefsKey_SoundOn = "SoundOn";

  static bool IsOn();
  // Stores the choice at once (a setting must survive a crash) and applies it.
  static void SetOn(bool on);
  // Applies the stored choice; the start of every run calls it.
  static void ApplyStored();
};

}  // namespace zantho

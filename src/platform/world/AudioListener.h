#pragma once
// The ear of the whole game: one volume over every sound source, so a single switch can
// silence the game without touching each source's own volume.

namespace platform {

class AudioListener {
 public:
  // 1 plays sources at their own volume, 0 silences them; kept within [0, 1].
  static float Volume();
  static void SetVolume(float volume);
  static void Reset() { SetVolume(1.0f); }
};

}  // namespace platform

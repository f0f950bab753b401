#pragma once
// Plays what the scenes' sound sources start, through SDL_mixer. Each frame it looks at
// every source's list of started clips and plays the new ones; a looping clip plays
// until its source stops. Clips come from memory (AudioClips) or from
// resources/audio/<name>.wav (.ogg). Without an audio device it logs once and stays silent.

#include "platform/core/Object.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class AudioSource;

class SoundMixer {
 public:
  SoundMixer() = default;
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // False (logged once) when there is no audio device; Update then only keeps count.
  bool Open();
  bool IsOpen() const { return m_Open; }
  void Update();
  // Clips started on the device so far (tests).
  std::uint64_t PlayedCount() const { return m_PlayedCount; }

  // The clip of that name, loaded once; null (logged once) when there is none.
  Mix_Chunk* Clip(std::string_view name);

 private:
  struct Watched {
    Weak<AudioSource> source;
    std::size_t seen = 0;
    int loopChannel = -1;
  };
  void Play(Watched& watched, const AudioSource& source, const std::string& clip);
  // The source's volume under the listener's, in the mixer's steps.
  static int ChannelVolume(const AudioSource& source);

  bool m_Open = false;
  std::unordered_map<const AudioSource*, Watched> m_Sources;
  std::map<std::string, Mix_Chunk*, std::less<>> m_Clips;  // null: missing
  std::uint64_t m_ClipsGeneration = 0;
  std::uint64_t m_PlayedCount = 0;
  float m_ListenerVolume = 1.0f;
};

}  // namespace platform

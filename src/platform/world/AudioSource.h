#pragma once
// A sound source. Headless it keeps what would be heard: the clip, the playing flag
// (until the clip's length has passed, or for ever when looping) and the clips played.

#include "platform/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioSource : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  const std::string& Clip() const { return m_Clip; }
  void SetClip(std::string clip) { m_Clip = std::move(clip); }
  float ClipLength() const { return m_ClipLength; }
  void SetClipLength(float seconds) { m_ClipLength = seconds; }
  bool Loop() const { return m_Loop; }
  void SetLoop(bool loop) { m_Loop = loop; }
  float Volume() const { return m_Volume; }
  void SetVolume(float volume) { m_Volume = volume; }

  void Play();
  void Stop();
  // Plays the clip once over whatever is playing.
  void PlayOneShot(std::string_view clip);
  bool IsPlaying() const { return m_Playing; }
  // Every clip started, in order (tests, and the window backend's mixer).
  const std::vector<std::string>& PlayedClips() const { return m_Played; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::string m_Clip;
  float m_ClipLength = 1.0f;
  float m_Volume = 1.0f;
  bool m_Loop = false;
  bool m_PlayOnAwake = false;

  bool m_Playing = false;
  float m_Remaining = 0.0f;
  std::vector<std::string> m_Played;
};

}  // namespace platform

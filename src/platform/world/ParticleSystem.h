#pragma once
// A particle effect. Headless it keeps whether it plays and for how long it has played;
// a non-looping effect stops by itself after its duration.

#include "platform/core/Behaviour.h"

namespace platform {

class ParticleSystem : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  void Play();
  void Stop();
  // Holds the effect where it has got to: it stays on show, still, until played again.
  void Pause();
  bool IsPlaying() const { return m_Playing; }
  bool IsPaused() const { return m_Paused; }
  float Time() const { return m_Time; }
  float Duration() const { return m_Duration; }
  void SetDuration(float seconds) { m_Duration = seconds; }
  bool Loop() const { return m_Loop; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float m_Duration = 1.0f;
  bool m_Loop = false;
  bool m_PlayOnAwake = true;
  bool m_Playing = false;
  bool m_Paused = false;
  float m_Time = 0.0f;
};

}  // namespace platform

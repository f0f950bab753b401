/*
 * Tracks an effect's play state and adds up its running time frame by frame.
 */
#include "platform/world/ParticleSystem.h"

#include "platform/time/GameClock.h"

namespace platform {

void ParticleSystem::Fields(FieldVisitor& v) {
  v("m_Duration", m_Duration);
  v("m_Loop", m_Loop);
  v("m_PlayOnAwake", m_PlayOnAwake);
}

void ParticleSystem::OnEnable() {
  if (m_PlayOnAwake) Play();
}

void ParticleSystem::Play() {
  m_Playing = true;
  m_Paused = false;
  // Starts from zero even after a pause.
  m_Time = 0.0f;
}

void ParticleSystem::Stop() {
  m_Playing = false;
  m_Paused = false;
}

void ParticleSystem::Pause() {
  // Must come before m_Playing is cleared, as it records whether there was anything to hold.
  m_Paused = m_Playing;
  m_Playing = false;
}

void ParticleSystem::Update() {
  if (!m_Playing) return;
  m_Time += GameClock::DeltaTime();
  if (!m_Loop && m_Time >= m_Duration - 1e-6f) m_Playing = false;  // float sums fall just short
}

}  // namespace platform

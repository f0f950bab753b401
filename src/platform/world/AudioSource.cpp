/*
 * Counts down the seconds left of a clip by each frame's time and logs every clip started.
 */
#include "platform/world/AudioSource.h"

#include "platform/time/GameClock.h"

#include <algorithm>

namespace platform {

void AudioSource::Fields(FieldVisitor& v) {
  v("m_Clip", m_Clip);
  v("m_ClipLength", m_ClipLength);
  v("m_Volume", m_Volume);
  v("m_Loop", m_Loop);
  v("m_PlayOnAwake", m_PlayOnAwake);
}

void AudioSource::OnEnable() {
  if (m_PlayOnAwake) Play();
}

void AudioSource::Play() {
  if (m_Clip.empty()) return;
  m_Playing = true;
  m_Remaining = m_ClipLength;
  m_Played.push_back(m_Clip);
}

void AudioSource::Stop() {
  m_Playing = false;
  m_Remaining = 0.0f;
}

void AudioSource::PlayOneShot(std::string_view clip) {
  if (clip.empty()) return;
  m_Played.emplace_back(clip);
  m_Playing = true;
  // The longer time wins, so a one-shot does not cut short what is running: 0.4 s left and a
  // length of 1 give 1.
  m_Remaining = std::max(m_Remaining, m_ClipLength);
}

void AudioSource::Update() {
  // A looping source skips the countdown, so m_Remaining stays full until looping is switched off.
  if (!m_Playing || m_Loop) return;
  m_Remaining -= GameClock::DeltaTime();
  if (m_Remaining <= 1e-6f) Stop();  // float sums of frame times fall just short
}

}  // namespace platform

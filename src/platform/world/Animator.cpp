/*
 * Tracks which named state is current and how far it has run, as a fraction of the state's length.
 * OnCreate and both Play overloads go through Enter, and Update moves the fraction on with the
 * game clock.
 */
#include "platform/world/Animator.h"

#include "platform/services/Log.h"
#include "platform/time/GameClock.h"

namespace platform {

// This is 32-bit FNV-1a. The cast to unsigned char keeps bytes above 127 from being sign-extended
// into the upper bits, and the result may be negative.
std::int32_t Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

void Animator::Fields(FieldVisitor& v) {
  v("m_States", m_States);
  v("m_DefaultState", m_DefaultState);
  v("m_Speed", m_Speed);
}

void Animator::OnCreate() {
  if (m_DefaultState.empty()) return;
  // An unknown default name is passed over without the warning that Play gives.
  if (const AnimatorState* state = FindState(m_DefaultState)) Enter(*state, 0.0f);
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  for (const AnimatorState& state : m_States) {
    if (state.Name == name) return &state;
  }
  return nullptr;
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  m_Current = state.Name;
  m_NormalizedTime = normalizedTime;
}

// An unknown state leaves the current one running. Playing the current state again restarts it at
// normalizedTime.
void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
  const AnimatorState* found = FindState(state);
  if (found == nullptr) {
    Log::Warning("Animator.Play() no state " + std::string(state) + " on " + GetGameObject().Path());
    return;
  }
  Enter(*found, normalizedTime);
}

void Animator::Play(std::int32_t stateHash, int /*layer*/, float normalizedTime) {
  for (const AnimatorState& state : m_States) {
    // If two names share a hash, the first in the list wins.
    if (StringToHash(state.Name) == stateHash) return Enter(state, normalizedTime);
  }
  Log::Warning("Animator.Play() no state of hash " + std::to_string(stateHash) + " on " +
               GetGameObject().Path());
}

float Animator::CurrentStateLength() const {
  const AnimatorState* state = FindState(m_Current);
  return state != nullptr ? state->Length : 0.0f;
}

void Animator::Update() {
  const float length = CurrentStateLength();
  if (length <= 0.0f) return;
  // With a length of 2, a speed of 1 and a step of 0.5, this adds 0.25. The value is not wrapped,
  // so it runs on past 1.
  m_NormalizedTime += GameClock::DeltaTime() * m_Speed / length;
}

}  // namespace platform

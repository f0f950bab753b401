#pragma once
// Plays named animation states. Headless it keeps the state, its normalised time (0 at the
// start, 1 at the end of one run, counting on past 1) and the playback speed; lengths come
// from the states listed in the scene file.

#include "platform/core/Behaviour.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AnimatorState {
  std::string Name;
  float Length = 1.0f;  // seconds of one run at speed 1
  bool Loop = false;
  template <class V>
  void Members(V&& v) {
    v("Name", Name);
    v("Length", Length);
    v("Loop", Loop);
  }
};

class Animator : public Behaviour {
 public:
  // A state's 32-bit hash (FNV-1a of the name): what saved records keep.
  static std::int32_t StringToHash(std::string_view name);

  void Fields(FieldVisitor& v) override;

  // Plays the state from `normalizedTime`; an unknown state is logged and nothing changes.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
  void Play(std::int32_t stateHash, int layer = 0, float normalizedTime = 0.0f);

  const std::string& CurrentStateName() const { return m_Current; }
  std::int32_t CurrentStateHash() const { return StringToHash(m_Current); }
  bool IsInState(std::string_view state) const { return m_Current == state; }
  float NormalizedTime() const { return m_NormalizedTime; }
  float CurrentStateLength() const;
  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }
  const std::vector<AnimatorState>& States() const { return m_States; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  const AnimatorState* FindState(std::string_view name) const;
  void Enter(const AnimatorState& state, float normalizedTime);

  std::vector<AnimatorState> m_States;
  std::string m_DefaultState;
  float m_Speed = 1.0f;
  std::string m_Current;
  float m_NormalizedTime = 0.0f;
};

}  // namespace platform

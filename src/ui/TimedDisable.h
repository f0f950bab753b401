#pragma once
// Objects that hide themselves a while after being shown.

#include "platform/core/Behaviour.h"

#include <limits>

namespace zantho {

inline constexpr float CONST_NotArmed = std::numeric_limits<float>::max();

// Each time its object is shown it hides it again after m_WaitTime.
class SecToDisable : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

  void SetupTime();
  float NextTime() const { return m_NextTime; }
  // For objects given the behaviour at run time.
  void SetWaitTime(float seconds) { m_WaitTime = seconds; }

 protected:
  void Update() override;

 private:
  float m_WaitTime = 0.0f;
  float m_NextTime = CONST_NotArmed;
};

// The same after WaitSec, and it may destroy the object instead of hiding it.
class WaitDisableObject : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

  void SetupTime();

  bool IsDestroyAtTheEnd = false;
  float WaitSec = 1.0f;

 protected:
  void Update() override;

 private:
  float m_CheckTime = CONST_NotArmed;
};

}  // namespace zantho

#pragma once
// The soapbox camera's move towards a passer-by and back: it eases towards a pose in
// the target's axes, slowing as it nears, and snaps home at once.

#include "platform/core/Behaviour.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace zantho {

class CameraAnimation : public platform::Behaviour {
 public:
  static constexpr float CONST_MovingSpeed = 2.0f;
  static constexpr float CONST_SnapDistance = 0.1f;

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

  void SetTarget(platform::GameObject* target) { m_Target.Reset(target); }
  void StartMoveToTarget(bool now);
  void StartMoveBackToOriginal(bool now);
  bool IsInAnimationForward() const { return m_IsInAnimationForward; }
  void DEBUG_StartMoveToTarget() { StartMoveToTarget(false); }
  void DEBUG_StartMoveBackToOriginal() { StartMoveBackToOriginal(true); }

  glm::vec3 GoalPosition() const;
  glm::vec3 GoalLookPoint() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void JumpToGoal();

  platform::Weak<platform::GameObject> m_Target;
  glm::vec3 m_LookAtShift{0.0f};
  glm::vec3 m_PosVectorFromTarget{0.0f, 10.0f, 10.0f};
  bool m_IsInAnimationForward = false;
  bool m_IsInAnimationRestore = false;
  glm::vec3 m_OriginalPos{0.0f};
  glm::quat m_OriginalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace zantho

/*
 * Eases the camera towards a pose beside the target, or back to the pose recorded in Start. Two
 * flags steer Update; starting one move clears the other's flag, so the two never run together.
 * The goal is worked out again each frame, so a moving target is followed until the camera is
 * within the snap distance.
 */
#include "ui/CameraAnimation.h"

#include "platform/time/GameClock.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace zantho {

namespace {

// The clamp prevents overshoot: at speed 2, a 0.6 s frame gives a step of 1.2, which lands exactly
// on the goal.
glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void CameraAnimation::Fields(platform::FieldVisitor& v) {
  v("m_Target", m_Target);
  v("m_LookAtShift", m_LookAtShift);
  v("m_PosVectorFromTarget", m_PosVectorFromTarget);
}

void CameraAnimation::Methods(platform::MethodList& m) {
  m("DEBUG_StartMoveToTarget", [this] { DEBUG_StartMoveToTarget(); });
  m("DEBUG_StartMoveBackToOriginal", [this] { DEBUG_StartMoveBackToOriginal(); });
}

void CameraAnimation::Start() {
  m_OriginalPos = GetTransform().Position();
  m_OriginalRotation = GetTransform().Rotation();
}

// Reads m_Target without a test, so the caller must know that it is alive, as StartMoveToTarget
// and Update do.
glm::vec3 CameraAnimation::GoalPosition() const {
  // Both offsets are in the target's own axes, so the camera's place turns with it. With the
  // default values and an unrotated, unscaled target at the origin, the goal is (0, 10, 10).
  return m_Target->GetTransform().TransformPoint(m_PosVectorFromTarget + m_LookAtShift);
}

glm::vec3 CameraAnimation::GoalLookPoint() const {
  return m_Target->GetTransform().TransformPoint(m_LookAtShift);
}

void CameraAnimation::JumpToGoal() {
  GetTransform().SetPosition(GoalPosition());
  GetTransform().LookAt(GoalLookPoint());
}

void CameraAnimation::StartMoveToTarget(bool now) {
  // Without a target nothing changes, so a return already under way goes on.
  if (!m_Target) return;
  m_IsInAnimationRestore = false;
  if (now) {
    m_IsInAnimationForward = false;
    JumpToGoal();
  } else {
    m_IsInAnimationForward = true;
  }
}

void CameraAnimation::StartMoveBackToOriginal(bool now) {
  m_IsInAnimationForward = false;
  if (now) {
    m_IsInAnimationRestore = false;
    GetTransform().SetPositionAndRotation(m_OriginalPos, m_OriginalRotation);
  } else {
    m_IsInAnimationRestore = true;
  }
}

void CameraAnimation::Update() {
  platform::Transform& transform = GetTransform();
  // A 0.02 s frame gives a step of 0.04: a gap of 10 shrinks to 9.6, then by 4% of what is left,
  // which is why the move slows down.
  const float step = CONST_MovingSpeed * platform::GameClock::DeltaTime();
  if (m_IsInAnimationForward) {
    // The target can disappear during the move; the camera then stays where it is.
    if (!m_Target) {
      m_IsInAnimationForward = false;
      return;
    }
    const glm::vec3 goal = GoalPosition();
    if (glm::distance(transform.Position(), goal) < CONST_SnapDistance) {
      JumpToGoal();
      m_IsInAnimationForward = false;
      return;
    }
    const glm::vec3 position = transform.Position();
    // The present view is stood for by a point 2 units ahead, eased towards the goal's look point
    // so that the camera turns gradually. It is taken before the position changes.
    const glm::vec3 look = Lerp(position + 2.0f * transform.Forward(), GoalLookPoint(), step);
    transform.SetPosition(Lerp(position, goal, step));
    transform.LookAt(look);
  } else if (m_IsInAnimationRestore) {
    // The same easing on the way home.
    if (glm::distance(transform.Position(), m_OriginalPos) < CONST_SnapDistance) {
      // Only distance is tested, so this jump also closes whatever rotation is left.
      StartMoveBackToOriginal(true);
      return;
    }
    transform.SetPosition(Lerp(transform.Position(), m_OriginalPos, step));
    transform.SetRotation(glm::slerp(transform.Rotation(), m_OriginalRotation, std::clamp(step, 0.0f, 1.0f)));
  }
}

}  // namespace zantho

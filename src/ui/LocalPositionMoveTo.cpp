/*
 * Eases an object in local space by covering a share of the remaining distance each frame, then
 * hides and destroys it once it is near enough.
 */
#include "ui/LocalPositionMoveTo.h"

#include "platform/time/GameClock.h"

#include <glm/geometric.hpp>

namespace zantho {

void LocalPositionMoveTo::Fields(platform::FieldVisitor& v) {
  v("m_TargetPosition", m_TargetPosition);
  v("m_CheckDistance", m_CheckDistance);
  v("m_Speed", m_Speed);
}

void LocalPositionMoveTo::Setup(const glm::vec3& from, const glm::vec3& to, float speed) {
  GetTransform().SetLocalPosition(from);
  m_TargetPosition = to;
  m_Speed = speed;
  m_IsMoving = true;
  GetGameObject().SetActive(true);
}

void LocalPositionMoveTo::Update() {
  if (!m_IsMoving) return;
  platform::Transform& transform = GetTransform();
  const glm::vec3 position = transform.LocalPosition();
  // The test is strict, so m_CheckDistance must be above zero for the object to arrive.
  if (glm::distance(position, m_TargetPosition) < m_CheckDistance) {
    m_IsMoving = false;
    GetGameObject().SetActive(false);
    platform::GameObject::Destroy(GetGameObject());
    return;
  }
  const float step = m_Speed * platform::GameClock::DeltaTime();
  // At speed 3 and a 0.1 s frame the step is 0.3, so 100 units left become 70. A step of 1 or more
  // lands on the target instead of overshooting it.
  transform.SetLocalPosition(step >= 1.0f ? m_TargetPosition
                                          : position + (m_TargetPosition - position) * step);
}

}  // namespace zantho

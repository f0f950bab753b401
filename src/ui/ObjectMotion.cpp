/*
 * Moves an object by a step scaled to the frame time, or turns it towards a target, on each
 * Update.
 */
#include "ui/ObjectMotion.h"

#include "platform/time/GameClock.h"

namespace zantho {

void MoveObject::Fields(platform::FieldVisitor& v) {
  v("m_Speed", m_Speed);
  v("m_Direction", m_Direction);
  v("m_IsLocal", m_IsLocal);
}

void MoveObject::Update() {
  // The direction is not normalised, so its length scales the speed: (0, 0, 2) at speed 3 moves 6
  // units a second.
  const glm::vec3 delta = m_Direction * m_Speed * platform::GameClock::DeltaTime();
  GetTransform().Translate(delta, m_IsLocal ? platform::Space::Self : platform::Space::World);
}

void RotateObjectFace::Update() {
  platform::GameObject* target = m_Target.Get();
  if (target == nullptr) return;
  glm::vec3 point = target->GetTransform().Position();
  point.y = GetTransform().Position().y;  // a turn about the vertical only
  GetTransform().LookAt(point, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace zantho

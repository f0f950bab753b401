/*
 * Places an object in the world by combining its local position, rotation and scale with those of
 * its ancestors. Only local values are stored, so each world getter climbs the parent chain anew
 * and costs more the deeper the object sits. World setters go the other way: they convert the
 * given value into the parent's space and store that, so a later move of the parent carries the
 * object along.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Maths.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform {

Transform* Transform::Parent() const {
  GameObject* parent = m_Owner->Parent();
  return parent != nullptr ? &parent->GetTransform() : nullptr;
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(m_LocalRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { m_LocalRotation = QuatFromEuler(degrees); }

// A point is scaled first, then rotated, then moved: with scale 2, no rotation and position
// (5,0,0), the point (1,0,0) lands on (7,0,0).
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), m_LocalPosition);
  m *= glm::mat4_cast(m_LocalRotation);
  return glm::scale(m, m_LocalScale);
}

glm::mat4 Transform::LocalToWorld() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

// Goes through the inverse of the parent's matrix, so no ancestor may have a zero scale.
void Transform::SetPosition(const glm::vec3& position) {
  const Transform* parent = Parent();
  m_LocalPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
  const Transform* parent = Parent();
  // World rotation is parent * local, so local is inverse(parent) * world; normalizing keeps
  // rounding errors from building up.
  m_LocalRotation =
      parent != nullptr ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation;
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Multiplies axis by axis and ignores rotation, so it is inexact when a turned child sits under an
// unevenly scaled parent.
glm::vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->LossyScale() * m_LocalScale : m_LocalScale;
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(Rotation()) * world;
}
glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
  // The 0 as fourth component leaves the translation out.
  return glm::vec3(LocalToWorld() * glm::vec4(local, 0.0f));
}

void Transform::LookAt(const glm::vec3& point, const glm::vec3& up) {
  const glm::vec3 direction = point - Position();
  // Looking at its own position gives no direction: keep the rotation.
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(LookRotation(direction, up));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
  if (space == Space::Self) {
    // TransformDirection leaves scale out, so delta (0,0,2) moves two world units along Forward
    // even at scale 3.
    SetPosition(Position() + TransformDirection(delta));
  } else {
    SetPosition(Position() + delta);
  }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat turn = QuatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, which needs no parent; the world
    // case multiplies on the left.
    m_LocalRotation = glm::normalize(m_LocalRotation * turn);
  } else {
    SetRotation(glm::normalize(turn * Rotation()));
  }
}

}  // namespace platform

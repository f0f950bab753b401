#pragma once
// Position, rotation and scale of an object relative to its parent, and the world pose
// they make. Axes: +X right, +Y up, +Z forward.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : m_Owner(&owner) {}

  GameObject& GetGameObject() const { return *m_Owner; }
  Transform* Parent() const;

  const glm::vec3& LocalPosition() const { return m_LocalPosition; }
  void SetLocalPosition(const glm::vec3& position) { m_LocalPosition = position; }
  const glm::quat& LocalRotation() const { return m_LocalRotation; }
  void SetLocalRotation(const glm::quat& rotation) { m_LocalRotation = rotation; }
  const glm::vec3& LocalScale() const { return m_LocalScale; }
  void SetLocalScale(const glm::vec3& scale) { m_LocalScale = scale; }
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
  glm::vec3 LossyScale() const;

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorld() const;
  glm::mat4 WorldToLocal() const;

  // World axes of this transform.
  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;

  glm::vec3 TransformPoint(const glm::vec3& local) const;  // with scale
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;  // rotation only
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
  glm::vec3 TransformVector(const glm::vec3& local) const;  // rotation and scale

  // Turns so that forward points at `point`, with `up` as near upwards as it can be.
  void LookAt(const glm::vec3& point, const glm::vec3& up = {0, 1, 0});
  void Translate(const glm::vec3& delta, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);

 private:
  GameObject* m_Owner;
  glm::vec3 m_LocalPosition{0.0f};
  glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_LocalScale{1.0f};
};

}  // namespace platform

#pragma once
// A box-shaped touch area around its object: centre and size in the object's own axes.

#include "platform/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace platform {

class BoxCollider : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  const glm::vec3& Size() const { return m_Size; }
  void SetSize(const glm::vec3& size) { m_Size = size; }
  const glm::vec3& Center() const { return m_Center; }
  void SetCenter(const glm::vec3& center) { m_Center = center; }

  // Whether a world point lies inside the box (edges included).
  bool Contains(const glm::vec3& world) const;

 private:
  glm::vec3 m_Size{1.0f};
  glm::vec3 m_Center{0.0f};
};

}  // namespace platform

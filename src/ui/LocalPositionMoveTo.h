#pragma once
// A flying element (a coin, a heart) that eases towards a point and vanishes on arrival.

#include "platform/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace zantho {

class LocalPositionMoveTo : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;

  // Puts the object at `from` (local), aims it at `to` with `speed`, and shows it.
  void Setup(const glm::vec3& from, const glm::vec3& to, float speed);
  bool IsMoving() const { return m_IsMoving; }

 protected:
  void Start() override { m_IsMoving = true; }
  void Update() override;

 private:
  glm::vec3 m_TargetPosition{0.0f};
  float m_CheckDistance = 10.0f;
  float m_Speed = 3.0f;
  bool m_IsMoving = false;
};

}  // namespace zantho

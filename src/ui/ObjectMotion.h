#pragma once
// Constant motion, and turning about the vertical to face a target.

#include "platform/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace zantho {

class MoveObject : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  float m_Speed = 0.0f;
  glm::vec3 m_Direction{0.0f};
  bool m_IsLocal = false;  // in the object's own axes, else in world axes
};

class RotateObjectFace : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override { v("m_Target", m_Target); }
  void SetTarget(platform::GameObject* target) { m_Target.Reset(target); }

 protected:
  void Update() override;

 private:
  platform::Weak<platform::GameObject> m_Target;
};

}  // namespace zantho

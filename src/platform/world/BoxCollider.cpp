#include "platform/world/BoxCollider.h"

#include <cmath>

namespace platform {

void BoxCollider::Fields(FieldVisitor& v) {
  v("m_Size", m_Size);
  v("m_Center", m_Center);
}

bool BoxCollider::Contains(const glm::vec3& world) const {
  const glm::vec3 local = GetTransform().InverseTransformPoint(world) - m_Center;
  // A flat touch area (zero depth) still holds the points on its plane.
  const float slack = 1e-5f;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(local[i]) > std::abs(m_Size[i]) * 0.5f + slack) return false;
  }
  return true;
}

}  // namespace platform

#pragma once
// Rotation helpers. The engine's axes: +X right, +Y up, +Z forward (left-handed).
// Euler angles are degrees, applied about Z, then X, then Y.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);
// The rotation whose forward (+Z) points along `direction` with `up` kept upwards;
// identity when the direction is zero.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = {0, 1, 0});

}  // namespace platform

/*
 * Places an object at a fresh random offset from its resting place each frame while a countdown
 * runs. Active starts the countdown, Update applies the offsets, and Reset ends the shake.
 */
#include "ui/ShakeObject.h"

#include "platform/services/Random.h"
#include "platform/time/GameClock.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace zantho {

namespace {

// A point spread evenly over the unit sphere.
glm::vec3 RandomOnUnitSphere() {
  // An even z with an even angle gives equal areas of the sphere equal chances. The max below
  // keeps a negative value out of the square root.
  const float z = platform::Random::Range(-1.0f, 1.0f);
  const float angle = platform::Random::Range(0.0f, glm::two_pi<float>());
  const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

}  // namespace

void ShakeObject::Fields(platform::FieldVisitor& v) {
  v("ShakeSec", ShakeSec);
  v("ShakeDistance", ShakeDistance);
  v("IsDestroyAtTheEnd", IsDestroyAtTheEnd);
  v("orgLocalPos", orgLocalPos);
}

void ShakeObject::Methods(platform::MethodList& m) {
  m("Active", [this] { Active(); });
  m("Reset", [this] { Reset(); });
  m("Init", [this] { Init(); });
}

void ShakeObject::Active() {
  m_ShakerTimer.Active(true);
  // Handed over at each start, so a ShakeSec changed since the last shake takes effect.
  m_ShakerTimer.SetIntervalSec(ShakeSec);
  m_ShakerTimer.Rewind(platform::GameClock::Time());
}

void ShakeObject::Reset() {
  m_ShakerTimer.Active(false);
  orgLocalPos = GetTransform().LocalPosition();
}

void ShakeObject::Init() { orgLocalPos = GetTransform().LocalPosition(); }

void ShakeObject::Update() {
  if (!m_ShakerTimer.IsActive()) return;
  if (!m_ShakerTimer.IsReady(platform::GameClock::Time())) {
    const glm::vec3 jitter = RandomOnUnitSphere();
    // The offset is added to the resting place, not to the current position, so jitters do not
    // pile up. With y dropped, it is never longer than ShakeDistance.
    GetTransform().SetLocalPosition(orgLocalPos + glm::vec3(jitter.x, 0.0f, jitter.z) * ShakeDistance);
    return;
  }
  Reset();
  // Removes this component, not the object it shook.
  if (IsDestroyAtTheEnd) platform::Component::Destroy(*this);
}

}  // namespace zantho

/*
 * Translates pointer positions on the surface into queued input, using a scene snapshot to find
 * what lies under them. Down remembers the object it pressed and where; Up releases that same
 * object and adds a click only if the pointer stayed near and still reaches it.
 */
#include "platform/backends/pointer/PointerRouter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/world/BoxCollider.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace platform {
namespace {

// Distance along the ray to the box of the object's touch area, if the ray meets it.
std::optional<float> RayHit(const GameObject& object, const glm::vec3& from, const glm::vec3& to) {
  const BoxCollider* box = object.GetComponent<BoxCollider>();
  if (box == nullptr || !box->Enabled()) return std::nullopt;
  const Transform& transform = object.GetTransform();
  // Moving both ends into the object's space makes a rotated box axis-aligned. The result is a
  // fraction of the segment from `from` to `to`, which the transform does not alter, so hits on
  // differently scaled objects can be compared.
  const glm::vec3 origin = transform.InverseTransformPoint(from);
  const glm::vec3 direction = transform.InverseTransformPoint(to) - origin;
  const glm::vec3 min = box->Center() - box->Size() * 0.5f;
  const glm::vec3 max = box->Center() + box->Size() * 0.5f;
  // The range 0 to 1 limits the hit to the segment; a start inside the box answers 0.
  float enter = 0.0f;
  float leave = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces there is nothing to divide by: the ray is between them all
    // along or misses.
    if (std::abs(direction[axis]) < 1e-9f) {
      if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
      continue;
    }
    float t0 = (min[axis] - origin[axis]) / direction[axis];
    float t1 = (max[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    // The box is hit where the spans of all three axes overlap. With faces at -1 and 1, origin -3
    // and direction 8, this axis spans 0.25 to 0.5.
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

GameObject* WorldTargetAt(const SceneSnapshot& scene, const glm::vec2& surfacePoint) {
  if (scene.worldTargets.empty()) return nullptr;
  const glm::vec2 screen = SurfaceMapping::SurfaceToScreen(surfacePoint);
  std::vector<Camera*> cameras = Camera::AllCameras();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const Camera* camera = *it;
    // Objects under interface cameras are already among the pointer targets.
    if (scene.interfaceCameras.count(camera) != 0) continue;
    if (!SurfaceMapping(camera).Viewport().Contains(surfacePoint)) continue;
    const glm::vec3 from = camera->ScreenToWorldPoint({screen.x, screen.y, 0.3f});
    const glm::vec3 to = camera->ScreenToWorldPoint({screen.x, screen.y, 1000.0f});
    GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const WorldTarget& target : scene.worldTargets) {
      GameObject* object = target.object.Get();
      if (object == nullptr || !camera->DrawsLayer(object->Layer())) continue;
      if (auto distance = RayHit(*object, from, to); distance && *distance < nearestDistance) {
        nearestDistance = *distance;
        nearest = object;
      }
    }
    // The first camera with a hit decides, even if a later one would find something nearer.
    if (nearest != nullptr) return nearest;
  }
  return nullptr;
}

}  // namespace

GameObject* PointerRouter::TargetAt(const SceneSnapshot& scene, const glm::vec2& surfacePoint) {
  const PointerTarget* top = nullptr;
  for (const PointerTarget& target : scene.pointerTargets) {
    if (target.object.Get() == nullptr || !target.Contains(surfacePoint)) continue;
    if (top == nullptr || top->order < target.order) top = &target;
  }
  // An interface object hides the world behind it from taps.
  if (top != nullptr) return top->object.Get();
  return WorldTargetAt(scene, surfacePoint);
}

void PointerRouter::Down(const SceneSnapshot& scene, const glm::vec2& surfacePoint) {
  Move(surfacePoint);
  Input::QueuePointer(true);
  m_DownAt = surfacePoint;
  m_Pressed.Reset(TargetAt(scene, surfacePoint));
  if (GameObject* pressed = m_Pressed.Get()) Input::QueuePress(*pressed, true);
}

void PointerRouter::Move(const glm::vec2& surfacePoint) {
  Input::QueuePointerMove(SurfaceMapping::SurfaceToScreen(surfacePoint));
}

void PointerRouter::Up(const SceneSnapshot& scene, const glm::vec2& surfacePoint) {
  Move(surfacePoint);
  Input::QueuePointer(false);
  GameObject* pressed = m_Pressed.Get();
  // Cleared before any return, so a second Up without a Down releases nothing.
  m_Pressed.Reset();
  if (pressed == nullptr) return;
  Input::QueuePress(*pressed, false);
  // Moving 12 across and 16 down is exactly 20 and still a click. A drag loses only the click, as
  // the release is already queued.
  const bool dragged = glm::distance(surfacePoint, m_DownAt) > CONST_ClickSlop;
  if (!dragged && TargetAt(scene, surfacePoint) == pressed) Input::QueueClick(*pressed);
}

}  // namespace platform

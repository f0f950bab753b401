/*
 * Answers whether a tap at an object's centre would land on that object. ReachOf takes the centre
 * from the snapshot's tap areas and then asks PointerRouter::TargetAt what lies there, so the
 * answer follows the router's own hit rules. The snapshot has to be recent, as positions and
 * covers come from it while the active state is read live.
 */
#include "platform/backends/pointer/TapReach.h"

#include "platform/backends/pointer/PointerRouter.h"
#include "platform/core/GameObject.h"
#include "platform/world/BoxCollider.h"

#include <optional>

namespace platform {
namespace {

// The mean of the four corners, which is the middle of the quad even when it is rotated.
glm::vec2 Centre(const PointerTarget& target) {
  glm::vec2 sum{0.0f};
  for (const glm::vec2& corner : target.corners) sum += corner;
  return sum * 0.25f;
}

// A world object's box centre as seen by the camera a tap looks through first (the
// topmost world camera that draws its layer).
std::optional<glm::vec2> WorldCentre(const SceneSnapshot& scene, const GameObject& object) {
  const BoxCollider* box = object.GetComponent<BoxCollider>();
  if (box == nullptr) return std::nullopt;
  const glm::vec3 world = object.GetTransform().TransformPoint(box->Center());
  const std::vector<Camera*> cameras = Camera::AllCameras();
  // Goes from the last camera to the first, because the later ones draw on top.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const Camera* camera = *it;
    if (scene.interfaceCameras.count(camera) != 0 || !camera->DrawsLayer(object.Layer())) continue;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // The centre is not in front of this camera, so the next one below is tried.
    if (screen.z <= 0.0f) continue;
    return SurfaceMapping::SurfaceToScreen({screen.x, screen.y});  // the flip is its own inverse
  }
  return std::nullopt;
}

// An object found in neither list yields no point, which ReachOf reports as taking no taps.
std::optional<glm::vec2> TapPoint(const SceneSnapshot& scene, const GameObject& object) {
  for (const PointerTarget& target : scene.pointerTargets) {
    if (target.object.Get() == &object) return Centre(target);
  }
  for (const WorldTarget& target : scene.worldTargets) {
    if (target.object.Get() == &object) return WorldCentre(scene, object);
  }
  return std::nullopt;
}

}  // namespace

TapReach ReachOf(const SceneSnapshot& scene, const GameObject& object) {
  TapReach reach;
  if (!object.ActiveInHierarchy()) {
    reach.reason = "it is inactive";
    return reach;
  }
  const std::optional<glm::vec2> point = TapPoint(scene, object);
  if (!point) {
    reach.reason = "it takes no taps now (no touch area, disabled, or in a panel faded or fading out)";
    return reach;
  }
  // Stored before the hit test, so the caller gets the point even when the object turns out to be
  // covered.
  reach.point = *point;
  const GameObject* hit = PointerRouter::TargetAt(scene, *point);
  // Only the very same object counts: a child with its own tap area over the centre makes its
  // parent unreachable.
  if (hit != &object) {
    reach.reason = hit != nullptr ? "it is covered by " + hit->Path() : "a tap at its centre reaches nothing";
    return reach;
  }
  reach.reachable = true;
  return reach;
}

std::vector<GameObject*> ReachableObjects(const SceneSnapshot& scene) {
  std::vector<GameObject*> reachable;
  for (const PointerTarget& target : scene.pointerTargets) {
    // The targets are held weakly, so one destroyed since the walk gives null and is skipped.
    GameObject* object = target.object.Get();
    if (object != nullptr && ReachOf(scene, *object).reachable) reachable.push_back(object);
  }
  for (const WorldTarget& target : scene.worldTargets) {
    GameObject* object = target.object.Get();
    if (object != nullptr && ReachOf(scene, *object).reachable) reachable.push_back(object);
  }
  return reachable;
}

}  // namespace platform

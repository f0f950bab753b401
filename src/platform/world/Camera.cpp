/*
 * Converts points between world, viewport and screen space, and gathers the cameras that are in
 * use. Viewport space is the middle step: world to screen projects first and then scales to
 * pixels, and the way back undoes the two in reverse order. Both directions take their half
 * extents from one helper, which keeps them inverse to each other. The screen size is read on each
 * call, so nothing has to be refreshed after it changes.
 */
#include "platform/world/Camera.h"

#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace platform {

namespace {

// Half extents of the view at distance 1 (perspective) or in world units (orthographic).
glm::vec2 HalfExtents(bool orthographic, float fieldOfView, float size, float aspect) {
  // The angle spans the full height, so half of it gives the half height: 60 degrees gives
  // tan(30°), about 0.577, or a view some 11.5 units high at distance 10.
  const float halfHeight = orthographic ? size : std::tan(glm::radians(fieldOfView) * 0.5f);
  return {halfHeight * aspect, halfHeight};
}

void CollectCameras(GameObject& object, std::vector<Camera*>& out) {
  // Ends the walk at an inactive object, so nothing below it is visited.
  if (!object.ActiveInHierarchy()) return;
  for (Camera* camera : object.GetComponents<Camera>()) {
    if (camera->Enabled()) out.push_back(camera);
  }
  for (GameObject* child : object.Children()) CollectCameras(*child, out);
}

}  // namespace

void Camera::Fields(FieldVisitor& v) {
  v("m_Orthographic", m_Orthographic);
  v("m_FieldOfView", m_FieldOfView);
  v("m_OrthographicSize", m_OrthographicSize);
  v("m_NearClip", m_NearClip);
  v("m_FarClip", m_FarClip);
  v("m_CullingMask", m_CullingMask);
  v("m_Depth", m_Depth);
  v("m_Rect", m_Rect);
}

glm::vec4 Camera::PixelRect() const {
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  return {m_Rect.x * width, m_Rect.y * height, m_Rect.z * width, m_Rect.w * height};
}

float Camera::Aspect() const {
  const glm::vec4 pixels = PixelRect();
  // A rectangle without height has no ratio; 1 avoids dividing by zero.
  return pixels.w > 0.0f ? pixels.z / pixels.w : 1.0f;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const Transform& transform = GetTransform();
  // Undoing the rotation puts the offset into the camera's own axes, where z is the distance
  // ahead. The object's scale takes no part.
  const glm::vec3 local = glm::inverse(transform.Rotation()) * (world - transform.Position());
  const glm::vec2 half = HalfExtents(m_Orthographic, m_FieldOfView, m_OrthographicSize, Aspect());
  glm::vec2 ndc;
  if (m_Orthographic) {
    ndc = glm::vec2(local.x, local.y) / half;
  } else {
    // A point behind the camera has no image; keep the division finite.
    const float depth = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    // Behind the camera the depth is negative, which mirrors x and y; callers can tell such points
    // by their negative z.
    ndc = glm::vec2(local.x, local.y) / (half * depth);
  }
  // Moves -1..1 to 0..1, so a point straight ahead lands on 0.5, 0.5.
  return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const glm::vec2 half = HalfExtents(m_Orthographic, m_FieldOfView, m_OrthographicSize, Aspect());
  const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
  glm::vec3 local;
  if (m_Orthographic) {
    local = glm::vec3(ndc * half, viewport.z);
  } else {
    // The view widens with distance, so x and y scale with z. At z = 0 every viewport point gives
    // the camera's own position.
    local = glm::vec3(ndc * half * viewport.z, viewport.z);
  }
  const Transform& transform = GetTransform();
  return transform.Position() + transform.Rotation() * local;
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  const glm::vec4 pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  const glm::vec4 pixels = PixelRect();
  // An axis on which the rectangle has no size yields 0.
  return {pixels.z > 0.0f ? (screen.x - pixels.x) / pixels.z : 0.0f,
          pixels.w > 0.0f ? (screen.y - pixels.y) / pixels.w : 0.0f, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  for (const auto& scene : SceneManager::OpenScenes()) {
    for (GameObject* root : scene->RootObjects()) CollectCameras(*root, cameras);
  }
  for (GameObject* root : SceneManager::KeptScene().RootObjects()) CollectCameras(*root, cameras);
  // The sort is stable, so cameras of equal depth keep the order of the walk: open scenes first,
  // then the kept scene, parents before children.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return cameras;
}

}  // namespace platform

/*
 * Turns world points into surface pixels and back into screen points, and finds the camera that
 * shows an interface root; screen y runs upwards and surface y downwards, so each change between
 * them subtracts from the screen height.
 */
#include "platform/backends/pointer/SurfaceMapping.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"

#include <algorithm>

namespace platform {

SurfaceRect SurfaceRect::Intersect(const SurfaceRect& other) const {
  // Rectangles that do not meet come out with min beyond max, which Empty() reports: x ranges
  // 0..10 and 20..30 give 20..10.
  return {glm::max(min, other.min), glm::min(max, other.max)};
}

glm::vec2 SurfaceMapping::ToSurface(const glm::vec3& world) const {
  const float height = static_cast<float>(Screen::Height());
  if (m_Camera == nullptr)
    return {world.x + static_cast<float>(Screen::Width()) * 0.5f, height * 0.5f - world.y};
  const glm::vec3 screen = m_Camera->WorldToScreenPoint(world);
  return {screen.x, height - screen.y};
}

glm::vec2 SurfaceMapping::SurfaceToScreen(const glm::vec2& surface) {
  return {surface.x, static_cast<float>(Screen::Height()) - surface.y};
}

SurfaceRect SurfaceMapping::Viewport() const {
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  if (m_Camera == nullptr) return {{0.0f, 0.0f}, {width, height}};
  const glm::vec4 pixels = m_Camera->PixelRect();
  // The rectangle's y is its lower edge counted from below, so y + w becomes the smaller surface
  // y: at height 720, y 100 and w 200 span 420 to 620.
  return {{pixels.x, height - pixels.y - pixels.w}, {pixels.x + pixels.z, height - pixels.y}};
}

Camera* CameraOnOrBeside(const GameObject& object) {
  auto usable = [](const GameObject& o) -> Camera* {
    if (!o.ActiveInHierarchy()) return nullptr;
    for (Camera* camera : o.GetComponents<Camera>()) {
      if (camera->Enabled()) return camera;
    }
    return nullptr;
  };
  if (Camera* own = usable(object)) return own;
  for (const GameObject* child : object.Children()) {
    if (Camera* camera = usable(*child)) return camera;
  }
  return nullptr;
}

}  // namespace platform

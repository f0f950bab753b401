#pragma once
// Where points land on the drawing surface: pixels of the reference resolution
// (Screen::Width x Screen::Height), origin at the top left, y downwards.
//
// Interface objects are shown by the camera of their interface root: the nearest
// ancestor (the object itself included) that holds a camera itself or on one of its
// direct children ("UIRoot/UICamera"). Give that root the scale 2 / 720 with an
// orthographic camera of size 1, and its children are laid out in reference pixels.
// Objects without such a camera use one interface unit per pixel, origin at the centre.

#include "platform/world/Camera.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

struct SurfaceRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(const glm::vec2& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  SurfaceRect Intersect(const SurfaceRect& other) const;
};

class SurfaceMapping {
 public:
  explicit SurfaceMapping(const Camera* camera = nullptr) : m_Camera(camera) {}
  const Camera* GetCamera() const { return m_Camera; }
  glm::vec2 ToSurface(const glm::vec3& world) const;
  // A surface point as a screen point (origin at the bottom left), as Input expects.
  static glm::vec2 SurfaceToScreen(const glm::vec2& surface);
  // The camera's viewport on the surface; the whole surface without a camera.
  SurfaceRect Viewport() const;

 private:
  const Camera* m_Camera;
};

// A camera on the object itself or on one of its direct children.
Camera* CameraOnOrBeside(const GameObject& object);

}  // namespace platform

#pragma once
// A camera: perspective or orthographic, looking along its object's forward (+Z).
// Points convert between world, viewport (0..1 inside the camera's rectangle) and
// screen (pixels of the whole screen, origin at the bottom left) coordinates; the
// z of a viewport or screen point is the distance in front of the camera.

#include "platform/core/Behaviour.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace platform {

class Camera : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  bool Orthographic() const { return m_Orthographic; }
  void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
  float FieldOfView() const { return m_FieldOfView; }  // vertical, degrees
  void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
  float OrthographicSize() const { return m_OrthographicSize; }  // half the view height in world units
  void SetOrthographicSize(float size) { m_OrthographicSize = size; }
  // Bit i set: objects of layer i are drawn.
  int CullingMask() const { return m_CullingMask; }
  void SetCullingMask(int mask) { m_CullingMask = mask; }
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (m_CullingMask & (1 << layer)) != 0; }
  float Depth() const { return m_Depth; }
  void SetDepth(float depth) { m_Depth = depth; }
  // Normalised screen rectangle (x, y, width, height).
  const glm::vec4& Rect() const { return m_Rect; }
  void SetRect(const glm::vec4& rect) { m_Rect = rect; }
  // The rectangle in pixels.
  glm::vec4 PixelRect() const;
  float Aspect() const;

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

  // Enabled cameras on active objects, lowest depth first.
  static std::vector<Camera*> AllCameras();

 private:
  bool m_Orthographic = false;
  float m_FieldOfView = 60.0f;
  float m_OrthographicSize = 5.0f;
  float m_NearClip = 0.3f;
  float m_FarClip = 1000.0f;
  int m_CullingMask = -1;
  float m_Depth = 0.0f;
  glm::vec4 m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform

/*
 * Builds a fan of triangles whose corners lie on evenly spread axes, each scaled by its ratio, and
 * shows it through a camera of its own placed over a UI frame. OnCreate must have computed the
 * axis ends before GenerateFansMesh uses them. GenerateFansMesh tracks just the newest mesh
 * object, so ClearMesh has to come before a rebuild. DrawOver sets the panel that Update watches
 * to switch the camera.
 */
#include "room/PlayerDataMeshGenerator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/widgets/UiRect.h"
#include "platform/widgets/Widget.h"
#include "platform/world/Camera.h"
#include "platform/world/Mesh.h"
#include "platform/world/Renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <memory>

namespace zantho {

void PlayerDataMeshGenerator::Fields(platform::FieldVisitor& v) {
  v("m_PlayerDataCamera", m_PlayerDataCamera);
  v("m_Material", m_Material);
  v("m_Length", m_Length);
  v("m_StepNum", m_StepNum);
}

void PlayerDataMeshGenerator::OnCreate() {
  // At least one axis, so that the division below is never by zero.
  m_StepNum = std::max(m_StepNum, 1);
  m_StepAngle = 360.0f / static_cast<float>(m_StepNum);
  // Axis 0 sits one step clockwise of straight up, so the last axis points up.
  m_StartAngle = 90.0f - m_StepAngle;
  m_EndPoints.clear();
  for (int i = 0; i < m_StepNum; ++i) {
    // Subtracting the step runs the axes clockwise. With 5 axes the step is 72 and the angles are
    // 18, -54, -126, -198 and -270 degrees, the last being straight up.
    const float theta = glm::radians(m_StartAngle - static_cast<float>(i) * m_StepAngle);
    m_EndPoints.emplace_back(m_Length * std::cos(theta), m_Length * std::sin(theta), 0.0f);
  }
  // Until other ratios are set, each axis reaches its full length.
  m_Ratios.assign(static_cast<std::size_t>(m_StepNum), 1.0f);
}

void PlayerDataMeshGenerator::DrawOver(platform::UiRect* panel, const platform::Camera* uiCamera,
                                       const platform::Widget* frame) {
  m_TargetPanel.Reset(panel);
  if (uiCamera != nullptr && frame != nullptr) SetupCameraRect(ScreenRectOf(*uiCamera, *frame));
}

void PlayerDataMeshGenerator::SetupCameraRect(const glm::vec4& rect) {
  if (platform::Camera* camera = m_PlayerDataCamera.Get()) camera->SetRect(rect);
}

void PlayerDataMeshGenerator::ClearMesh() {
  if (platform::GameObject* mesh = m_CurrentMeshTarget.Get()) platform::GameObject::Destroy(*mesh);
  m_CurrentMeshTarget.Reset(nullptr);
}

void PlayerDataMeshGenerator::GenerateFansMesh() {
  const std::size_t axes = m_EndPoints.size();
  // An axis without a ratio counts as full length, so a short ratio list never causes a read past
  // its end.
  auto ratio = [this](std::size_t i) { return i < m_Ratios.size() ? m_Ratios[i] : 1.0f; };
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  vertices.reserve(axes * 3);
  triangles.reserve(axes * 3);
  for (std::size_t i = 0; i < axes; ++i) {
    // The remainder joins the last axis to the first and closes the fan: with 5 axes, axis 4 is
    // paired with axis 0.
    const std::size_t next = (i + 1) % axes;
    // Each triangle has its own three vertices, the centre included, so triangle 2 uses indices 6,
    // 7 and 8. The order centre, this axis, next axis gives all triangles the same winding;
    // swapping two corners would turn them over.
    vertices.emplace_back(0.0f);
    vertices.push_back(m_EndPoints[i] * ratio(i));
    vertices.push_back(m_EndPoints[next] * ratio(next));
    for (int k = 0; k < 3; ++k) triangles.push_back(static_cast<int>(i * 3) + k);
  }
  auto mesh = std::make_shared<platform::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));

  platform::GameObject& object = platform::GameObject::Create(CONST_MeshName, &GetGameObject());
  object.SetLayer(GetGameObject().Layer());
  object.GetTransform().SetLocalPosition(glm::vec3(0.0f));
  object.AddComponent<platform::MeshFilter>().SetMesh(std::move(mesh));
  object.AddComponent<platform::MeshRenderer>().SetSharedMaterials({m_Material});
  m_CurrentMeshTarget.Reset(&object);
}

void PlayerDataMeshGenerator::Update() {
  const platform::UiRect* panel = m_TargetPanel.Get();
  platform::Camera* camera = m_PlayerDataCamera.Get();
  if (panel == nullptr || camera == nullptr) return;
  // The comparison is exact, so the camera is off during a fade, even at an alpha of 0.99, and the
  // mesh appears once the panel is fully opaque.
  camera->SetEnabled(panel->Alpha() == 1.0f);
}

// Returns left, bottom, width and height as fractions of the screen, taken from two opposite
// corners of the frame. On a 1000 by 500 screen, corners at (100, 50) and (600, 300) give 0.1,
// 0.1, 0.5, 0.5. A screen without size gives an all-zero rectangle instead of a division by zero.
glm::vec4 PlayerDataMeshGenerator::ScreenRectOf(const platform::Camera& uiCamera,
                                                const platform::Widget& frame) {
  const platform::UiBounds bounds = frame.LocalBounds();
  const platform::Transform& transform = frame.GetTransform();
  const glm::vec3 low = uiCamera.WorldToScreenPoint(transform.TransformPoint({bounds.min, 0.0f}));
  const glm::vec3 high = uiCamera.WorldToScreenPoint(transform.TransformPoint({bounds.max, 0.0f}));
  const float width = static_cast<float>(platform::Screen::Width());
  const float height = static_cast<float>(platform::Screen::Height());
  if (width <= 0.0f || height <= 0.0f) return glm::vec4(0.0f);
  return {low.x / width, low.y / height, (high.x - low.x) / width, (high.y - low.y) / height};
}

}  // namespace zantho

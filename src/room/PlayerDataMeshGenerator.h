#pragma once
// The radar chart of the five attributes: one triangle per axis from the centre to two
// neighbouring axis ends, each end pulled in by its axis' ratio. Its own camera draws it
// into a rectangle of the screen over a panel, and only while that panel is fully shown,
// so the chart vanishes while the panel fades or is dimmed by another one.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/world/Material.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace platform {
class Camera;
class GameObject;
class UiRect;
class Widget;
}  // namespace platform

namespace zantho {

class PlayerDataMeshGenerator : public platform::Behaviour {
 public:
  static constexpr const char* CONST_MeshName = "Mesh";

  // The camera's normalised screen rectangle (x, y, width, height).
  void SetupCameraRect(const glm::vec4& rect);
  void ClearMesh();
  // A new mesh from m_Ratios (missing ratios count 1).
  void GenerateFansMesh();

  void SetRatios(std::vector<float> ratios) { m_Ratios = std::move(ratios); }
  const std::vector<float>& Ratios() const { return m_Ratios; }
  // The panel the chart is drawn over (its opacity switches the camera) and the widget of
  // that panel the chart fills, as the interface camera shows it.
  void DrawOver(platform::UiRect* panel, const platform::Camera* uiCamera, const platform::Widget* frame);
  const std::vector<glm::vec3>& EndPoints() const { return m_EndPoints; }
  platform::GameObject* CurrentMeshTarget() const { return m_CurrentMeshTarget.Get(); }
  platform::Camera* PlayerDataCamera() const { return m_PlayerDataCamera.Get(); }

  // The normalised screen rectangle that a widget covers, as the interface camera shows it.
  static glm::vec4 ScreenRectOf(const platform::Camera& uiCamera, const platform::Widget& frame);

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  platform::Weak<platform::Camera> m_PlayerDataCamera;
  platform::Weak<platform::UiRect> m_TargetPanel;
  platform::MaterialPtr m_Material;
  std::vector<float> m_Ratios;
  float m_Length = 5.0f;
  int m_StepNum = 5;
  float m_StepAngle = 0.0f;
  float m_StartAngle = 0.0f;
  platform::Weak<platform::GameObject> m_CurrentMeshTarget;
  std::vector<glm::vec3> m_EndPoints;
};

}  // namespace zantho

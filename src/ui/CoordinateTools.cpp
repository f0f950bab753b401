/*
 * Projects a world point through one camera to the screen and back out through the other, then
 * moves the interface element there. The per-frame component passes its objects to
 * CoordinateUtility, which reads the 3-D position and leaves the conversion to CoordinateTools. A
 * null at any of these levels leaves the element where it was.
 */
#include "ui/CoordinateTools.h"

namespace zantho {

void CoordinateTools::Update2DFrom3DWorldPos(const platform::Camera* camera3D,
                                             const platform::Camera* camera2D, const glm::vec3& worldPosition,
                                             platform::GameObject* object2D) {
  if (camera3D == nullptr || camera2D == nullptr || object2D == nullptr) return;
  const glm::vec3 screen = camera3D->WorldToScreenPoint(worldPosition);
  // Only the screen x and y carry over; the first camera's depth has no meaning for the second, so
  // 0 is given instead.
  const glm::vec3 onInterface = camera2D->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0.0f));
  platform::Transform& transform = object2D->GetTransform();
  transform.SetPosition(glm::vec3(onInterface.x, onInterface.y, 0.0f));
  // Setting the world position fixes the local x and y; the local z is then cleared to put the
  // element in its parent's plane. Under an unrotated, unscaled parent at z = 5, it would
  // otherwise stay at -5.
  glm::vec3 local = transform.LocalPosition();
  local.z = 0.0f;
  transform.SetLocalPosition(local);
}

void CoordinateUtility::Update2DFrom3DObject(const platform::Camera* camera3D,
                                             const platform::Camera* camera2D,
                                             const platform::GameObject* object3D,
                                             platform::GameObject* object2D) {
  if (object3D == nullptr) return;
  CoordinateTools::Update2DFrom3DWorldPos(camera3D, camera2D, object3D->GetTransform().Position(), object2D);
}

void CoordinateUpdate2DWith3D::Fields(platform::FieldVisitor& v) {
  v("m_3DCamera", m_3DCamera);
  v("m_2DCamera", m_2DCamera);
  v("m_3DObj", m_3DObj);
  v("m_2DObj", m_2DObj);
}

void CoordinateUpdate2DWith3D::Setup(platform::Camera* camera3D, platform::Camera* camera2D,
                                     platform::GameObject* object3D, platform::GameObject* object2D) {
  m_3DCamera.Reset(camera3D);
  m_2DCamera.Reset(camera2D);
  m_3DObj.Reset(object3D);
  m_2DObj.Reset(object2D);
}

void CoordinateUpdate2DWith3D::Update() {
  // The references are weak, so any of them can expire between frames; the element then stops
  // following.
  if (!m_3DCamera || !m_2DCamera || !m_3DObj || !m_2DObj) return;
  CoordinateUtility::Update2DFrom3DObject(m_3DCamera.Get(), m_2DCamera.Get(), m_3DObj.Get(), m_2DObj.Get());
}

}  // namespace zantho

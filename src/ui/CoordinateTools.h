#pragma once
// Placing a 2-D interface element over a 3-D object: through the screen point of the 3-D
// camera, back into the interface camera's world at depth 0.

#include "platform/core/Behaviour.h"
#include "platform/world/Camera.h"

#include <glm/vec3.hpp>

namespace zantho {

class CoordinateTools {
 public:
  static void Update2DFrom3DWorldPos(const platform::Camera* camera3D, const platform::Camera* camera2D,
                                     const glm::vec3& worldPosition, platform::GameObject* object2D);
};

class CoordinateUtility {
 public:
  static void Update2DFrom3DObject(const platform::Camera* camera3D, const platform::Camera* camera2D,
                                   const platform::GameObject* object3D, platform::GameObject* object2D);
};

// Keeps a 2-D element over a 3-D object every frame.
class CoordinateUpdate2DWith3D : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;
  void Setup(platform::Camera* camera3D, platform::Camera* camera2D, platform::GameObject* object3D,
             platform::GameObject* object2D);

 protected:
  void Update() override;

 private:
  platform::Weak<platform::Camera> m_3DCamera;
  platform::Weak<platform::Camera> m_2DCamera;
  platform::Weak<platform::GameObject> m_3DObj;
  platform::Weak<platform::GameObject> m_2DObj;
};

}  // namespace zantho

#pragma once
// Turns the pointer (mouse or touch) into the events the headless harness injects: the
// pointer position and button for Input, and a press, release and click on the object
// under the pointer. Interface objects are found by their touch areas and drawing order;
// below them, world objects with a box touch area by a ray from the world cameras.

#include "platform/backends/pointer/SceneSnapshot.h"
#include "platform/core/Object.h"

#include <glm/vec2.hpp>

namespace platform {

class PointerRouter {
 public:
  // A release farther than this from the press (reference pixels) is a drag, not a click.
  static constexpr float CONST_ClickSlop = 20.0f;

  // `surfacePoint`: reference pixels, origin at the top left.
  void Down(const SceneSnapshot& scene, const glm::vec2& surfacePoint);
  void Move(const glm::vec2& surfacePoint);
  void Up(const SceneSnapshot& scene, const glm::vec2& surfacePoint);

  // The object a tap at that point reaches; null when none.
  static GameObject* TargetAt(const SceneSnapshot& scene, const glm::vec2& surfacePoint);

 private:
  Weak<GameObject> m_Pressed;
  glm::vec2 m_DownAt{0.0f};
};

}  // namespace platform

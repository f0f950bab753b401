#pragma once
// Whether a player's tap can reach an object now, and where: the centre of its tap area,
// and what a tap there would really hit. Lets scripted play press a control only as a
// finger could (not when it is hidden, faded out or covered by something on top).

#include "platform/backends/pointer/SceneSnapshot.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace platform {

struct TapReach {
  bool reachable = false;
  glm::vec2 point{0.0f};  // surface pixels, origin at the top left
  std::string reason;     // why not, when not reachable
};

// The object's tap point and whether a tap there reaches it.
TapReach ReachOf(const SceneSnapshot& scene, const GameObject& object);

// Every object that a tap at its own centre reaches, in drawing order (top last).
std::vector<GameObject*> ReachableObjects(const SceneSnapshot& scene);

}  // namespace platform

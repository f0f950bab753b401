#pragma once
// One walk over the open scenes per frame: the widgets to draw in order, the world
// objects to project, and the objects that take taps with their place on the surface.

#include "platform/backends/pointer/SurfaceMapping.h"
#include "platform/core/Object.h"

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <vector>

namespace platform {

class GameObject;
class Widget;

// Drawing order of interface things: by camera depth, then panel depth, widget depth and
// place in the hierarchy; later ones lie on top.
struct InterfaceOrder {
  float cameraDepth = 0.0f;
  int panelDepth = 0;
  int depth = 0;
  std::size_t sequence = 0;
  bool operator<(const InterfaceOrder& other) const;
};

struct WidgetEntry {
  Widget* widget = nullptr;
  SurfaceMapping mapping;
  InterfaceOrder order;
  std::optional<SurfaceRect> clip;  // clipping panels above it
};

struct WorldEntry {
  GameObject* object = nullptr;
  const Camera* interfaceCamera = nullptr;  // set when it lies under an interface root
};

// An object that takes taps: its box touch area (or widget rectangle) on the surface.
// Held weakly: the pointer is looked at a frame after the walk.
struct PointerTarget {
  Weak<GameObject> object;
  std::array<glm::vec2, 4> corners{};
  InterfaceOrder order;
  std::optional<SurfaceRect> clip;
  bool Contains(const glm::vec2& surfacePoint) const;
};

// A world object with a box touch area, hit by rays from the world cameras.
struct WorldTarget {
  Weak<GameObject> object;
};

struct SceneSnapshot {
  std::vector<WidgetEntry> widgets;  // sorted by InterfaceOrder
  std::vector<WorldEntry> world;
  std::set<const Camera*> interfaceCameras;
  std::vector<PointerTarget> pointerTargets;
  std::vector<WorldTarget> worldTargets;

  // Walks every open scene and the kept objects.
  static SceneSnapshot Take();
};

}  // namespace platform

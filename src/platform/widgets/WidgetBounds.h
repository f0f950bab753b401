#pragma once
// The rectangle that the widgets below an object cover, in that object's local units
// (positions and scales of the objects between are applied, rotations are not).

#include "platform/widgets/Widget.h"

#include <optional>

namespace platform {

class GameObject;

// Active widgets of `root` and its descendants; nothing when there is none.
std::optional<UiBounds> RelativeWidgetBounds(const GameObject& root);

}  // namespace platform

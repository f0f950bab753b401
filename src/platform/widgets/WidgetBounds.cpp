/*
 * Walks the object tree depth first, carrying an offset and scale down, and merges each widget's
 * rectangle into one. An inactive object ends its whole branch.
 */
#include "platform/widgets/WidgetBounds.h"

#include "platform/core/GameObject.h"

#include <glm/common.hpp>

namespace platform {
namespace {

void Collect(const GameObject& object, glm::vec2 offset, glm::vec2 scale, std::optional<UiBounds>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const Widget* widget : object.GetComponents<Widget>()) {
    const UiBounds local = widget->LocalBounds();
    const glm::vec2 a = offset + local.min * scale;
    const glm::vec2 b = offset + local.max * scale;
    // A negative scale swaps the corners, so they are sorted again.
    const UiBounds placed{glm::min(a, b), glm::max(a, b)};
    out = out ? UiBounds{glm::min(out->min, placed.min), glm::max(out->max, placed.max)} : placed;
  }
  for (const GameObject* child : object.Children()) {
    const Transform& t = child->GetTransform();
    // A child's position is scaled by its ancestors only: offset 10, scale 2 and position 5 give
    // 20. The root's own transform is left out.
    Collect(*child, offset + glm::vec2(t.LocalPosition()) * scale, scale * glm::vec2(t.LocalScale()), out);
  }
}

}  // namespace

std::optional<UiBounds> RelativeWidgetBounds(const GameObject& root) {
  std::optional<UiBounds> bounds;
  Collect(root, glm::vec2(0.0f), glm::vec2(1.0f), bounds);
  return bounds;
}

}  // namespace platform

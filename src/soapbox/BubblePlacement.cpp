#include "soapbox/BubblePlacement.h"

#include <algorithm>

namespace zantho {
namespace {

InterfaceRect RectAround(glm::vec2 centre, glm::vec2 size) {
  return {centre - size * 0.5f, centre + size * 0.5f};
}

bool Inside(const InterfaceRect& inner, const InterfaceRect& outer) {
  return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
         inner.max.y <= outer.max.y;
}

// The bubble beside the head, its tail end at the head.
BubblePlacement Beside(glm::vec2 head, glm::vec2 size, bool toTheLeft) {
  return {{head.x + (toTheLeft ? -size.x : size.x) * 0.5f, head.y}, toTheLeft};
}

}  // namespace

BubblePlacement PlaceBubble(glm::vec2 head, glm::vec2 size, const InterfaceRect& keepClear,
                            const InterfaceRect& screen) {
  const bool leftOfIt = head.x < (keepClear.min.x + keepClear.max.x) * 0.5f;
  for (const bool toTheLeft : {leftOfIt, !leftOfIt}) {
    const BubblePlacement side = Beside(head, size, toTheLeft);
    const InterfaceRect rect = RectAround(side.centre, size);
    if (Inside(rect, screen) && !rect.Overlaps(keepClear)) return side;
  }
  // Neither side keeps clear on the screen: the outer side, pushed onto the screen and
  // lifted over the preacher.
  BubblePlacement placement = Beside(head, size, leftOfIt);
  const float low = screen.min.x + size.x * 0.5f;
  const float high = screen.max.x - size.x * 0.5f;
  if (low <= high) placement.centre.x = std::clamp(placement.centre.x, low, high);
  if (RectAround(placement.centre, size).Overlaps(keepClear))
    placement.centre.y = std::max(placement.centre.y, keepClear.max.y + size.y * 0.5f);
  return placement;
}

}  // namespace zantho

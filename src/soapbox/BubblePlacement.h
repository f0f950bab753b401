#pragma once
// Where a passer-by's speech bubble goes: beside the head, its tail at the head, on the side
// away from the preacher, or else the other side, whichever stays on the screen without
// covering the preacher and the soapbox; when neither does, on the outer side, pushed onto
// the screen and lifted over them.

#include <glm/vec2.hpp>

namespace zantho {

struct InterfaceRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool Overlaps(const InterfaceRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

struct BubblePlacement {
  glm::vec2 centre{0.0f};
  // The bubble stands to the left of the head, its tail on its right end.
  bool tailOnTheRight = false;
};

// `head` is where the tail points, `size` the bubble's, `keepClear` what it must not cover
// and `screen` what it must stay inside (all in interface units).
BubblePlacement PlaceBubble(glm::vec2 head, glm::vec2 size, const InterfaceRect& keepClear,
                            const InterfaceRect& screen);

}  // namespace zantho

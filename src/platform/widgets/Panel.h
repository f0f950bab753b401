#pragma once
// A group of widgets drawn together: its alpha fades all of them, its depth orders it
// among panels, and an optional clip rectangle (scroll views) hides what lies outside.

#include "platform/widgets/UiRect.h"

#include <glm/vec2.hpp>

namespace platform {

class Panel : public UiRect {
 public:
  // Clip size (0 x 0: nothing is clipped) and the clip centre in the panel's local units.
  const glm::vec2& ClipSize() const { return m_ClipSize; }
  void SetClipSize(const glm::vec2& size) { m_ClipSize = size; }
  const glm::vec2& ClipOffset() const { return m_ClipOffset; }
  void SetClipOffset(const glm::vec2& offset) { m_ClipOffset = offset; }
  bool Clips() const { return m_ClipSize.x > 0.0f && m_ClipSize.y > 0.0f; }

  // Faded out to alpha 0, or its alpha tween playing towards 0: a panel put away still
  // shows for its fade, but what it held is gone for the player.
  bool IsFadedOrFadingOut() const;
  // Whether the object lies in such a panel (its own panel included): nothing there may
  // take a tap, however it was faded.
  static bool IsFadedOut(const GameObject& object);

  void Fields(FieldVisitor& v) override;

 private:
  glm::vec2 m_ClipSize{0.0f};
  glm::vec2 m_ClipOffset{0.0f};
};

}  // namespace platform

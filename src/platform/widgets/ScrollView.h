#pragma once
// A clipped panel whose content is dragged within it. The scroll view moves its own
// object and shifts the panel's clip the other way, so the visible window stays put
// while the content slides. Content that fits inside the clip does not move (unless
// DisableDragIfFits is off); the bars show the position and the visible share.

#include "platform/core/Behaviour.h"
#include "platform/widgets/NamedEnum.h"
#include "platform/widgets/Widget.h"

#include <glm/vec2.hpp>

namespace platform {

class Panel;
class ScrollBar;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };
inline constexpr std::array<std::string_view, 3> CONST_ScrollMovementNames{"Horizontal", "Vertical",
                                                                           "Unrestricted"};
template <>
struct FieldCodec<ScrollMovement> : NamedEnumCodec<ScrollMovement, CONST_ScrollMovementNames> {};

class ScrollView : public Behaviour {
 public:
  // Whether the content is larger than the clip along a direction it may move in.
  bool ShouldMove() const;
  bool CanDrag() const { return !m_DisableDragIfFits || ShouldMove(); }
  // Moves the content by `delta` local units (a pointer drag), kept within bounds.
  void Drag(const glm::vec2& delta);
  // Scrolls to a place: (0, 0) shows the top-left of the content, (1, 1) its bottom-right.
  void SetDragAmount(float x, float y);
  void ResetPosition() { SetDragAmount(0.0f, 0.0f); }
  // Pulls the content back so that it covers the clip as far as it can.
  void RestrictWithinBounds();
  void UpdateScrollbars();

  Panel* GetPanel() const;

  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  // The content and the clip window, both in the scroll view's local units.
  bool Measure(UiBounds& content, UiBounds& clip) const;
  void MoveRelative(const glm::vec2& delta);
  glm::vec2 AllowedAxes() const;

  ScrollMovement m_Movement = ScrollMovement::Vertical;
  bool m_DisableDragIfFits = true;
  Weak<ScrollBar> m_HorizontalScrollBar;
  Weak<ScrollBar> m_VerticalScrollBar;
  bool m_UpdatingBars = false;
};

}  // namespace platform

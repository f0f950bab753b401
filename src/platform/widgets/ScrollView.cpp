/*
 * Scrolls content by moving the view's own object while shifting the panel's clip the opposite
 * way. Drags and scroll bars both end in MoveRelative, followed by a pull back into bounds and a
 * refresh of the bars. Each step measures content and clip again, and does nothing when the panel
 * does not clip or no bounds are found. A flag keeps view and bars from driving each other in a
 * loop.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/WidgetBounds.h"

#include <algorithm>

namespace platform {
namespace {

// How far the content must move along one axis so that it covers the clip (or, when it
// is smaller, so that it starts at the clip's top or left edge).
float Constrain(float contentMin, float contentMax, float clipMin, float clipMax, bool startAtMax) {
  // Content of 0 to 50 in a clip of 10 to 110 moves by 110 - 50 = 60 when it starts at the
  // maximum, or by 10 - 0 = 10 at the minimum.
  if (contentMax - contentMin < clipMax - clipMin)
    return startAtMax ? clipMax - contentMax : clipMin - contentMin;
  if (contentMin > clipMin) return clipMin - contentMin;
  if (contentMax < clipMax) return clipMax - contentMax;
  return 0.0f;
}

}  // namespace

Panel* ScrollView::GetPanel() const { return GetGameObject().GetComponent<Panel>(); }

bool ScrollView::Measure(UiBounds& content, UiBounds& clip) const {
  const Panel* panel = GetPanel();
  if (panel == nullptr || !panel->Clips()) return false;
  const auto bounds = RelativeWidgetBounds(GetGameObject());
  if (!bounds) return false;
  content = *bounds;
  clip = {panel->ClipOffset() - panel->ClipSize() * 0.5f, panel->ClipOffset() + panel->ClipSize() * 0.5f};
  return true;
}

glm::vec2 ScrollView::AllowedAxes() const {
  switch (m_Movement) {
    case ScrollMovement::Horizontal:
      return {1.0f, 0.0f};
    case ScrollMovement::Vertical:
      return {0.0f, 1.0f};
    case ScrollMovement::Unrestricted:
      break;
  }
  return {1.0f, 1.0f};
}

bool ScrollView::ShouldMove() const {
  UiBounds content;
  UiBounds clip;
  if (!Measure(content, clip)) return false;
  const glm::vec2 axes = AllowedAxes();
  const glm::vec2 overflow = content.Size() - clip.Size();
  return (axes.x > 0.0f && overflow.x > 0.0f) || (axes.y > 0.0f && overflow.y > 0.0f);
}

void ScrollView::MoveRelative(const glm::vec2& delta) {
  Transform& t = GetTransform();
  t.SetLocalPosition(t.LocalPosition() + glm::vec3(delta, 0.0f));
  // Without the opposite shift the visible window would travel along with the content.
  if (Panel* panel = GetPanel()) panel->SetClipOffset(panel->ClipOffset() - delta);
}

void ScrollView::Drag(const glm::vec2& delta) {
  if (!CanDrag()) return;
  MoveRelative(delta * AllowedAxes());
  RestrictWithinBounds();
  UpdateScrollbars();
}

void ScrollView::RestrictWithinBounds() {
  UiBounds content;
  UiBounds clip;
  if (!Measure(content, clip)) return;
  const glm::vec2 axes = AllowedAxes();
  // Vertically the maximum is the top edge, so short content hangs from the top; horizontally it
  // starts at the left.
  const glm::vec2 offset{Constrain(content.min.x, content.max.x, clip.min.x, clip.max.x, false),
                         Constrain(content.min.y, content.max.y, clip.min.y, clip.max.y, true)};
  MoveRelative(offset * axes);
}

void ScrollView::SetDragAmount(float x, float y) {
  UiBounds content;
  UiBounds clip;
  if (!Measure(content, clip)) return;
  x = std::clamp(x, 0.0f, 1.0f);
  y = std::clamp(y, 0.0f, 1.0f);
  // Spare is the distance the clip can travel, zero where the content fits. With content from -300
  // to 0 and a clip from -100 to 0, a y of 0.5 gives a spare of 200 and a wanted top of -100, so
  // the object moves up by 100.
  const glm::vec2 spare = glm::max(content.Size() - clip.Size(), glm::vec2(0.0f));
  // Where the clip's top-left corner should be within the content.
  const glm::vec2 wantedCorner{content.min.x + spare.x * x, content.max.y - spare.y * y};
  const glm::vec2 corner{clip.min.x, clip.max.y};
  MoveRelative((corner - wantedCorner) * AllowedAxes());
  RestrictWithinBounds();
  UpdateScrollbars();
}

void ScrollView::UpdateScrollbars() {
  UiBounds content;
  UiBounds clip;
  // Setting a bar's value runs its change handlers, which include the follow handler from Start;
  // the flag makes that one return at once.
  if (!Measure(content, clip) || m_UpdatingBars) return;
  m_UpdatingBars = true;
  const glm::vec2 size = content.Size();
  const glm::vec2 spare = size - clip.Size();
  if (ScrollBar* bar = m_HorizontalScrollBar.Get()) {
    bar->SetBarSize(size.x > 0.0f ? std::min(1.0f, clip.Size().x / size.x) : 1.0f);
    // The inverse of SetDragAmount: the clip's distance from the content's left edge as a share of
    // the spare, and 0 when nothing is left to scroll.
    bar->SetValue(spare.x > 0.0f ? (clip.min.x - content.min.x) / spare.x : 0.0f);
  }
  if (ScrollBar* bar = m_VerticalScrollBar.Get()) {
    bar->SetBarSize(size.y > 0.0f ? std::min(1.0f, clip.Size().y / size.y) : 1.0f);
    bar->SetValue(spare.y > 0.0f ? (content.max.y - clip.max.y) / spare.y : 0.0f);
  }
  m_UpdatingBars = false;
}

void ScrollView::Start() {
  const auto follow = [this] {
    if (m_UpdatingBars) return;
    const ScrollBar* horizontal = m_HorizontalScrollBar.Get();
    const ScrollBar* vertical = m_VerticalScrollBar.Get();
    // Set here so that the UpdateScrollbars call inside SetDragAmount does not write back to the
    // bars being followed.
    m_UpdatingBars = true;
    SetDragAmount(horizontal != nullptr ? horizontal->Value() : 0.0f,
                  vertical != nullptr ? vertical->Value() : 0.0f);
    m_UpdatingBars = false;
  };
  if (ScrollBar* bar = m_HorizontalScrollBar.Get()) bar->Changed().Add(*this, follow);
  if (ScrollBar* bar = m_VerticalScrollBar.Get()) bar->Changed().Add(*this, follow);
  RestrictWithinBounds();
  UpdateScrollbars();
}

void ScrollView::Fields(FieldVisitor& v) {
  v("m_Movement", m_Movement);
  v("m_DisableDragIfFits", m_DisableDragIfFits);
  v("m_HorizontalScrollBar", m_HorizontalScrollBar);
  v("m_VerticalScrollBar", m_VerticalScrollBar);
}

}  // namespace platform

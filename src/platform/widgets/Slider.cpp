/*
 * Maps between a point on the track and the bar's value: a point sets the value, and a changed
 * value places the thumb through UpdateVisuals. The scroll bar adds only a clamped bar size.
 */
#include "platform/widgets/Slider.h"

#include "platform/widgets/Widget.h"

#include <algorithm>

namespace platform {

void Slider::SetValueFromLocalPoint(const glm::vec2& point) {
  const Widget* track = GetGameObject().GetComponent<Widget>();
  if (track == nullptr || track->Width() <= 0.0f) return;
  const UiBounds bounds = track->LocalBounds();
  // On a track 200 wide starting at -100, a point at 50 gives 150 / 200 = 0.75; SetValue clamps
  // points beyond the ends.
  SetValue((point.x - bounds.min.x) / track->Width());
}

void Slider::UpdateVisuals() {
  ProgressBar::UpdateVisuals();
  GameObject* thumb = m_Thumb.Get();
  const Widget* track = GetGameObject().GetComponent<Widget>();
  if (thumb == nullptr || track == nullptr) return;
  const UiBounds bounds = track->LocalBounds();
  Transform& t = thumb->GetTransform();
  t.SetLocalPosition({bounds.min.x + track->Width() * m_Value, t.LocalPosition().y, t.LocalPosition().z});
}

void Slider::Fields(FieldVisitor& v) {
  ProgressBar::Fields(v);
  v("m_Thumb", m_Thumb);
}

void ScrollBar::SetBarSize(float size) { m_BarSize = std::clamp(size, 0.0f, 1.0f); }

void ScrollBar::Fields(FieldVisitor& v) {
  ProgressBar::Fields(v);
  v("m_BarSize", m_BarSize);
}

}  // namespace platform

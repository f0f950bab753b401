/*
 * Holds a snapped value between 0 and 1 and passes each change on to the foreground widget first
 * and the change handlers second, so handlers see the bar already updated.
 */
#include "platform/widgets/ProgressBar.h"

#include "platform/widgets/Notify.h"
#include "platform/widgets/Sprite.h"

#include <algorithm>
#include <cmath>

namespace platform {

ProgressBar* ProgressBar::s_Current = nullptr;

float ProgressBar::Snap(float value) const {
  value = std::clamp(value, 0.0f, 1.0f);
  if (m_NumberOfSteps < 2) return value;
  const float steps = static_cast<float>(m_NumberOfSteps - 1);
  // With three steps, 0.3 * 2 = 0.6 rounds to 1, and 1 / 2 gives 0.5.
  return std::round(value * steps) / steps;
}

void ProgressBar::SetValue(float value) {
  value = Snap(value);
  if (value == m_Value) return;
  m_Value = value;
  UpdateVisuals();
  NotifyChanged();
}

void ProgressBar::SetNumberOfSteps(int steps) {
  m_NumberOfSteps = steps;
  // Snaps the current value to the new steps; handlers run only if that moves it.
  SetValue(m_Value);
}

void ProgressBar::NotifyChanged() { NotifyAsCurrent(s_Current, this, m_OnChange, m_Changed); }

void ProgressBar::UpdateVisuals() {
  Widget* foreground = Foreground();
  if (foreground == nullptr) return;
  if (auto* sprite = dynamic_cast<Sprite*>(foreground);
      sprite != nullptr && sprite->Type() == SpriteType::Filled) {
    sprite->SetFillAmount(m_Value);
  } else {
    foreground->SetWidth(m_ForegroundWidth * m_Value);
  }
}

void ProgressBar::OnCreate() {
  m_Value = Snap(m_Value);
  // Taken before Start first cuts the width, as every later width is a share of this full one.
  if (const Widget* foreground = Foreground()) m_ForegroundWidth = foreground->Width();
}

void ProgressBar::Start() {
  UpdateVisuals();
  NotifyChanged();
}

void ProgressBar::Fields(FieldVisitor& v) {
  v("m_Value", m_Value);
  v("m_NumberOfSteps", m_NumberOfSteps);
  v("m_Foreground", m_Foreground);
  v("onChange", m_OnChange);
}

}  // namespace platform

#pragma once
// A progress bar the player drags: a press or drag at a point along the slider's own
// widget sets the value there, and the thumb follows the value.

#include "platform/core/GameObject.h"
#include "platform/widgets/ProgressBar.h"

#include <glm/vec2.hpp>

namespace platform {

class Slider : public ProgressBar {
 public:
  // Sets the value from a point in the slider object's local units.
  void SetValueFromLocalPoint(const glm::vec2& point);

  void Fields(FieldVisitor& v) override;

 protected:
  void UpdateVisuals() override;

 private:
  Weak<GameObject> m_Thumb;
};

// A scroll view's bar: the value is the position, the bar size the visible share.
class ScrollBar : public ProgressBar {
 public:
  ScrollBar() { m_Value = 0.0f; }
  float BarSize() const { return m_BarSize; }
  void SetBarSize(float size);

  void Fields(FieldVisitor& v) override;

 private:
  float m_BarSize = 1.0f;
};

}  // namespace platform

#pragma once
// A value from 0 to 1 shown by a foreground widget: a filled sprite fills to the value,
// any other widget is cut to that share of its width. With NumberOfSteps of 2 or more
// the value snaps to evenly spaced steps (three steps: 0, 0.5, 1). Change handlers run
// when the value changes, and once when the bar starts, for its starting value.

#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"

#include <vector>

namespace platform {

class Widget;

class ProgressBar : public Behaviour {
 public:
  float Value() const { return m_Value; }
  void SetValue(float value);
  int NumberOfSteps() const { return m_NumberOfSteps; }
  void SetNumberOfSteps(int steps);
  // The value snapped to the steps, as SetValue would keep it.
  float Snap(float value) const;

  HandlerList<>& Changed() { return m_Changed; }
  // The bar whose change handlers are running (null outside them).
  static ProgressBar* Current() { return s_Current; }

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void Start() override;
  virtual void UpdateVisuals();
  void NotifyChanged();
  Widget* Foreground() const { return m_Foreground.Get(); }

  float m_Value = 1.0f;
  int m_NumberOfSteps = 0;

 private:
  Weak<Widget> m_Foreground;
  std::vector<Binding> m_OnChange;
  float m_ForegroundWidth = 0.0f;  // the full width of a foreground that is not filled
  HandlerList<> m_Changed;
  static ProgressBar* s_Current;
};

}  // namespace platform

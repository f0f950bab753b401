#pragma once
// Put on a scroll view's rows (or the view itself): while the object is held, the
// pointer's movement drags the scroll view it sits in, one interface unit per pixel.

#include "platform/core/Behaviour.h"

#include <glm/vec2.hpp>

namespace platform {

class ScrollView;

class DragScrollView : public Behaviour {
 public:
  // The scroll view above (or on) this object; null when there is none.
  ScrollView* Target() const;

 protected:
  void OnPress(bool pressed) override;
  void Update() override;

 private:
  bool m_Held = false;
  glm::vec2 m_LastPointer{0.0f};
};

}  // namespace platform

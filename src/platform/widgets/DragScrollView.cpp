/*
 * Samples the pointer once per update while held and passes its movement since the last sample to
 * the scroll view.
 */
#include "platform/widgets/DragScrollView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/widgets/ScrollView.h"

namespace platform {

ScrollView* DragScrollView::Target() const { return GetGameObject().GetComponentInParent<ScrollView>(); }

void DragScrollView::OnPress(bool pressed) {
  m_Held = pressed;
  // Measuring starts at the press, so movement made between two drags is not counted.
  m_LastPointer = Input::PointerPosition();
}

void DragScrollView::Update() {
  if (!m_Held) return;
  const glm::vec2 pointer = Input::PointerPosition();
  const glm::vec2 delta = pointer - m_LastPointer;
  m_LastPointer = pointer;
  if (delta == glm::vec2(0.0f)) return;
  if (ScrollView* view = Target()) view->Drag(delta);
}

}  // namespace platform

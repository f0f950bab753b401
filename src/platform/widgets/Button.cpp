/*
 * Turns click and press messages into handler calls and keeps the target widget's colour in step
 * with the button's state. Changes of state end in ApplyColor, which picks the disabled, pressed
 * or normal colour. The normal colour is read once, in OnCreate, so a colour set on the widget
 * later is replaced at the next change.
 */
#include "platform/widgets/Button.h"

#include "platform/widgets/Widget.h"

namespace platform {

void Button::SetInteractive(bool interactive) {
  if (interactive == m_Interactive) return;
  m_Interactive = interactive;
  // OnPress ignores a release while disabled, so a held press is dropped here.
  if (!interactive) m_IsPressed = false;
  ApplyColor();
}

bool Button::AcceptsInput(const GameObject& object) {
  const Button* button = object.GetComponent<Button>();
  return button == nullptr || button->m_Interactive;
}

Widget* Button::TintTarget() const {
  GameObject* target = m_TweenTarget.Get();
  return (target != nullptr ? target : &GetGameObject())->GetComponent<Widget>();
}

void Button::ApplyColor() {
  Widget* widget = TintTarget();
  if (widget == nullptr) return;
  if (!m_Interactive) {
    widget->SetColor(m_DisabledColor);
  } else {
    widget->SetColor(m_IsPressed ? m_PressedColor : m_NormalColor);
  }
}

void Button::OnCreate() {
  // Must come before ApplyColor, which overwrites the colour read here.
  if (const Widget* widget = TintTarget()) m_NormalColor = widget->GetColor();
  ApplyColor();
}

void Button::OnClick() {
  if (!m_Interactive) return;
  InvokeBindings(m_OnClick);
  m_Clicked();
}

void Button::OnPress(bool pressed) {
  if (!m_Interactive) return;
  m_IsPressed = pressed;
  ApplyColor();
  m_Pressed(pressed);
}

void Button::Fields(FieldVisitor& v) {
  v("onClick", m_OnClick);
  v("m_Interactive", m_Interactive);
  v("m_TweenTarget", m_TweenTarget);
  v("m_PressedColor", m_PressedColor);
  v("m_DisabledColor", m_DisabledColor);
}

}  // namespace platform

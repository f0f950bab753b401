#pragma once
// A button: runs its click handlers when its object is clicked and tells its press
// handlers when it is pressed and released. A button that is not interactive ignores
// both and shows its disabled colour. Handlers come from the scene file ("onClick"
// bindings: a target object's named method) and from code (Clicked(), Pressed()).

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/HandlerList.h"

#include <vector>

namespace platform {

class Widget;

class Button : public Behaviour {
 public:
  HandlerList<>& Clicked() { return m_Clicked; }
  // true when pressed down, false when released.
  HandlerList<bool>& Pressed() { return m_Pressed; }
  std::vector<Binding>& ClickBindings() { return m_OnClick; }

  bool IsInteractive() const { return m_Interactive; }
  void SetInteractive(bool interactive);
  bool IsPressed() const { return m_IsPressed; }

  // The toolkit's click message: every behaviour of the object gets OnClick, so the
  // button runs its handlers exactly as if the player had tapped it.
  void SendClickMessage() { GetGameObject().SendClick(); }
  // Whether taps reach `object`: not when it carries a button that is not interactive
  // (the input filter that RegisterWidgetComponents installs).
  static bool AcceptsInput(const GameObject& object);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnClick() override;
  void OnPress(bool pressed) override;

 private:
  Widget* TintTarget() const;
  void ApplyColor();

  std::vector<Binding> m_OnClick;
  bool m_Interactive = true;
  Weak<GameObject> m_TweenTarget;  // the object whose widget shows the state; this object when empty
  Color m_PressedColor{0.72f, 0.72f, 0.72f, 1.0f};
  Color m_DisabledColor{0.5f, 0.5f, 0.5f, 1.0f};

  Color m_NormalColor = Color::White();  // the target's colour when the button was made
  bool m_IsPressed = false;
  HandlerList<> m_Clicked;
  HandlerList<bool> m_Pressed;
};

}  // namespace platform

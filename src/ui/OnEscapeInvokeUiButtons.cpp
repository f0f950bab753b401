/*
 * Turns a release of the Escape key into a click on the top button of the shared chain, then takes
 * that button off.
 */
#include "ui/OnEscapeInvokeUiButtons.h"

#include "platform/core/Input.h"
#include "platform/widgets/Button.h"
#include "ui/UiButtonInvokeChain.h"

namespace zantho {

platform::Button* OnEscapeInvokeUiButtons::InvokeButton() {
  platform::Button* top = UiButtonInvokeChain::Top();
  if (top != nullptr) top->SendClickMessage();
  return top;
}

void OnEscapeInvokeUiButtons::InvokeAndPopButton() {
  platform::Weak<platform::Button> clicked(InvokeButton());
  // Top is asked again because the click may have changed the stack. With A below B, a handler
  // that pops B itself leaves A on top, and A stays.
  if (clicked && UiButtonInvokeChain::Top() == clicked.Get()) UiButtonInvokeChain::Pop();
}

void OnEscapeInvokeUiButtons::Update() {
  if (IsActiveOnUpdate && platform::Input::KeyReleasedThisFrame(platform::Key::Escape)) InvokeAndPopButton();
}

void OnEscapeInvokeUiButtons::Fields(platform::FieldVisitor& v) { v("IsActiveOnUpdate", IsActiveOnUpdate); }

void OnEscapeInvokeUiButtons::Methods(platform::MethodList& m) {
  // A call by this name works even while IsActiveOnUpdate is false, since only Update looks at
  // that flag.
  m("InvokeAndPopButton", [this] { InvokeAndPopButton(); });
}

}  // namespace zantho

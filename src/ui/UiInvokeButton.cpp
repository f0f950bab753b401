/*
 * Three ways lead to the other button's click: a click on this object, a direct call, and a
 * routine that waits a frame first. They all end in InvokeIt, which does nothing without another
 * button.
 */
#include "ui/UiInvokeButton.h"

#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"

namespace zantho {
namespace {

platform::Routine InvokeNextFrame(UiInvokeButton& self) {
  co_await platform::WaitFrames(1);
  self.InvokeIt();
}

}  // namespace

void UiInvokeButton::InvokeButton() { StartRoutine(InvokeNextFrame(*this)); }

void UiInvokeButton::InvokeIt() {
  if (platform::Button* other = m_OtherButton.Get()) other->SendClickMessage();
}

void UiInvokeButton::OnClick() {
  // The flag holds back only this path; InvokeButton and InvokeIt ignore it.
  if (!CallFromOutside) InvokeIt();
}

void UiInvokeButton::Fields(platform::FieldVisitor& v) {
  v("m_OtherButton", m_OtherButton);
  v("CallFromOutside", CallFromOutside);
}

void UiInvokeButton::Methods(platform::MethodList& m) {
  m("InvokeButton", [this] { InvokeButton(); });
  m("InvokeIt", [this] { InvokeIt(); });
}

}  // namespace zantho

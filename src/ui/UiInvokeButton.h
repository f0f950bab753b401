#pragma once
// Lets one button click another: a click on its own object clicks m_OtherButton
// (unless CallFromOutside, when only code clicks it).

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
}

namespace zantho {

class UiInvokeButton : public platform::Behaviour {
 public:
  bool CallFromOutside = false;

  // Clicks the other button one frame later.
  void InvokeButton();
  // Clicks it now.
  void InvokeIt();

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void OnClick() override;

 private:
  platform::Weak<platform::Button> m_OtherButton;
};

}  // namespace zantho

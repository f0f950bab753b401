#pragma once
// Clicks the top close button of UiButtonInvokeChain when the back key is released.

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
}

namespace zantho {

class OnEscapeInvokeUiButtons : public platform::Behaviour {
 public:
  bool IsActiveOnUpdate = true;

  // Clicks the top button (when there is one) and answers it.
  virtual platform::Button* InvokeButton();
  // InvokeButton, then pops the top if it is still that button (a close handler that
  // popped its own button is not popped twice).
  virtual void InvokeAndPopButton();

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void Update() override;
};

}  // namespace zantho

#pragma once
// The stack of "close" buttons that the back key clicks: a panel pushes its close
// button when it opens and pops it when it closes. It lives for the whole run and is
// shared by all scenes.

#include "platform/core/Object.h"

#include <cstddef>
#include <vector>

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace zantho {

class UiButtonInvokeChain {
 public:
  static void PushButton(platform::Button* button);
  // Pushes the button of the object, if it has one.
  static void PushButton(platform::GameObject* object);
  // Pops the top only when it is this button: a panel that closes while another was
  // opened on top leaves the stack as it is.
  static void PopSpecifiedButton(platform::Button* button);

  // The top button, after dropping entries whose buttons are gone (their scene closed);
  // null when the stack is empty.
  static platform::Button* Top();
  static void Pop();
  static std::size_t Count();
  static void Reset();

 private:
  static std::vector<platform::Weak<platform::Button>> m_Stack;
};

}  // namespace zantho

/*
 * Keeps one static stack of weak button references, so an entry can outlive its button. Top drops
 * dead entries from the back, and both ways of popping go through it first.
 */
#include "ui/UiButtonInvokeChain.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"

namespace zantho {

std::vector<platform::Weak<platform::Button>> UiButtonInvokeChain::m_Stack;

void UiButtonInvokeChain::PushButton(platform::Button* button) {
  // Duplicates are kept: a button pushed twice needs two pops.
  if (button != nullptr) m_Stack.emplace_back(button);
}

void UiButtonInvokeChain::PushButton(platform::GameObject* object) {
  if (object != nullptr) PushButton(object->GetComponent<platform::Button>());
}

void UiButtonInvokeChain::PopSpecifiedButton(platform::Button* button) {
  if (button != nullptr && Top() == button) m_Stack.pop_back();
}

platform::Button* UiButtonInvokeChain::Top() {
  while (!m_Stack.empty() && !m_Stack.back()) m_Stack.pop_back();
  return m_Stack.empty() ? nullptr : m_Stack.back().Get();
}

void UiButtonInvokeChain::Pop() {
  if (Top() != nullptr) m_Stack.pop_back();
}

// Dead entries count too until Top reaches and drops them.
std::size_t UiButtonInvokeChain::Count() { return m_Stack.size(); }

void UiButtonInvokeChain::Reset() { m_Stack.clear(); }

}  // namespace zantho

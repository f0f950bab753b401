#pragma once
// Change and submit notices of controls: the scene file's bindings, then the code's
// handlers, with the control's static "current" pointing at it meanwhile (handlers
// bound by name read the control's value through it).

#include "platform/core/Fields.h"
#include "platform/core/HandlerList.h"

#include <vector>

namespace platform {

template <class T>
void NotifyAsCurrent(T*& current, T* self, const std::vector<Binding>& bindings, HandlerList<>& handlers) {
  T* previous = current;
  current = self;
  InvokeBindings(bindings);
  handlers();
  current = previous;
}

}  // namespace platform

#pragma once
// What a routine can wait for (co_await inside a platform::Routine, see core/Routine.h).

#include "platform/core/Routine.h"

#include <functional>
#include <memory>

namespace platform {

// Continues n frames later (at once for n <= 0).
Wait WaitFrames(int frames);
// Continues once `seconds` of game time have passed (time scale applies).
Wait WaitSeconds(float seconds);
// Continues once `seconds` of unscaled time have passed.
Wait WaitSecondsRealtime(float seconds);
// Continues once the predicate holds (at once when it already does).
Wait WaitUntil(std::function<bool()> predicate);
Wait WaitWhile(std::function<bool()> predicate);

// Continues once the operation (a scene load, a download: anything with IsDone()) is done.
template <class Operation>
Wait WaitFor(std::shared_ptr<Operation> operation) {
  return Wait{[operation] { return operation == nullptr || operation->IsDone(); }};
}

}  // namespace platform

/*
 * Drives one frame by calling the clock, input, scenes, behaviours and routines in a fixed order.
 */
#include "platform/time/FrameLoop.h"

#include "platform/core/Input.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/time/GameClock.h"

namespace platform {

void FrameLoop::Step(double seconds) {
  // The clock moves first, so all later phases read the same time and delta.
  GameClock::Advance(seconds);
  Input::BeginFrame();
  SceneManager::ApplyPendingChange();

  Pollers()();
  SceneManager::PollAsyncLoads();

  Input::DispatchObjectEvents();

  Lifecycle::RunStarts();
  Lifecycle::RunUpdates();

  RoutineScheduler::Step();

  Lifecycle::ProcessDestroyed();
  SceneManager::ApplyPendingChange();
}

HandlerList<>& FrameLoop::Pollers() {
  // Built on first use, so a service may add itself whatever the order of static initialisation.
  static HandlerList<> pollers;
  return pollers;
}

void FrameLoop::Reset() {
  Lifecycle::Reset();
  Input::Reset();
  GameClock::Reset();
}

}  // namespace platform

#pragma once
// One frame of the game. Everything runs on the main thread, in this order:
//
//   1. the clock advances by the frame time; queued pointer and key events are applied
//      (Input's "this frame" flags); a scene change asked for between frames happens
//   2. services polled once per frame (downloads), then asynchronous scene loads advance
//   3. input events found on objects reach their behaviours (OnPress, OnClick)
//   4. Start for each behaviour that is enabled and active and has not started
//   5. Update for each started, enabled and active behaviour, in creation order
//   6. routines whose wait is over are resumed
//   7. end of frame: destroyed objects and components are deleted (OnDestroy, children
//      first), then a scene change asked for during the frame happens
//
// The headless backend calls Step with a fixed frame time; the window backend with the
// measured one.

#include "platform/core/HandlerList.h"

namespace platform {

class FrameLoop {
 public:
  static void Step(double seconds);
  // Called once per frame in phase 2; services that poll (the HTTP client) add themselves.
  static HandlerList<>& Pollers();
  // Back to a fresh run: scenes closed, clock, input and routines reset.
  static void Reset();
};

}  // namespace platform

#pragma once
// Routines: C++20 coroutines that wait across frames, owned by a behaviour.
//
//   platform::Routine StartCheckEvent() {
//     co_await platform::WaitSeconds(1.0f);     // waits live in platform/time/Waits.h
//     co_await platform::WaitFrames(1);
//     co_await OtherRoutine();                  // runs another routine to its end
//   }
//   StartRoutine(StartCheckEvent());            // inside a Behaviour
//
// A routine runs at once up to its first wait that is not already over; afterwards the
// frame loop looks at its wait once per frame and resumes it when the wait is over.
// A routine whose owner is destroyed (or stopped) is never resumed again.

#include "platform/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Behaviour;
using RoutineId = std::int64_t;

// What a routine waits for: done once `ready` answers true (polled once per frame).
struct Wait {
  std::function<bool()> ready;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::function<bool()> waiting;  // the current wait, if any
    Handle child;                   // a routine being awaited, if any

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();  // logged; the routine ends

    struct WaitAwaiter {
      promise_type& promise;
      std::function<bool()> ready;
      bool await_ready() { return !ready || ready(); }
      void await_suspend(Handle) { promise.waiting = std::move(ready); }
      void await_resume() {}
    };
    WaitAwaiter await_transform(Wait wait) { return WaitAwaiter{*this, std::move(wait.ready)}; }

    // Owns the awaited routine until the awaiting one takes it.
    struct ChildAwaiter {
      promise_type& promise;
      Handle child;
      ChildAwaiter(promise_type& p, Handle h) : promise(p), child(h) {}
      ChildAwaiter(const ChildAwaiter&) = delete;
      ~ChildAwaiter();
      bool await_ready();  // runs the routine's first part; true when that finished it
      void await_suspend(Handle) { promise.child = std::exchange(child, {}); }
      void await_resume() {}
    };
    ChildAwaiter await_transform(Routine routine);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool Done() const { return !m_Handle || m_Handle.done(); }
  // Resumes the routine if its wait is over; answers whether it has finished.
  bool Step();
  Handle Release() { return std::exchange(m_Handle, {}); }

 private:
  explicit Routine(Handle handle) : m_Handle(handle) {}
  Handle m_Handle;
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine routine) {
  return ChildAwaiter(*this, routine.Release());
}

// The routines of every behaviour; the frame loop steps them once per frame.
class RoutineScheduler {
 public:
  static RoutineId Start(Behaviour& owner, Routine routine);
  static void Stop(RoutineId id);
  static void StopAll(const Behaviour& owner);
  // Resumes every routine whose wait is over; drops finished ones and those whose owner is gone.
  static void Step();
  static std::size_t Count();
  static void Reset();
};

}  // namespace platform

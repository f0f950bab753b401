/*
 * Runs coroutines in steps and keeps the started ones in a list with their owners. StepHandle goes
 * down the chain of awaited routines first, so the innermost one advances and its parent resumes
 * only when it has finished. Stopping a routine during a step only marks its entry; the entry is
 * erased when no step is under way.
 */
#include "platform/core/Routine.h"

#include "platform/core/Behaviour.h"
#include "platform/services/Log.h"

#include <exception>
#include <list>
#include <memory>
#include <string>

namespace platform {

namespace {

// A handle does not own its coroutine, so the child is destroyed first; its handle is lost with
// the parent's frame.
void DestroyChain(Routine::Handle handle) {
  if (!handle) return;
  DestroyChain(handle.promise().child);
  handle.destroy();
}

// Resumes the routine (or the routine it awaits) when its wait is over; true once it has finished.
bool StepHandle(Routine::Handle handle) {
  if (!handle || handle.done()) return true;
  auto& promise = handle.promise();
  if (promise.child) {
    if (!StepHandle(promise.child)) return false;
    DestroyChain(promise.child);
    // Cleared before the resume below, which may store a new child or wait in the same promise.
    promise.child = {};
  } else if (promise.waiting) {
    if (!promise.waiting()) return false;
    promise.waiting = nullptr;
  }
  handle.resume();
  return handle.done();
}

struct Entry {
  RoutineId id;
  Weak<Behaviour> owner;
  // Lets StopAll find the entries even when the weak handle already answers null, as it does
  // during DestroyNow.
  const Behaviour* ownerAddress;
  Routine routine;
  bool stopped = false;
  bool running = false;
};

// A list, so iterators and references stay valid when a routine starts another one.
std::list<Entry> s_Entries;
RoutineId s_NextId = 1;
int s_Stepping = 0;

// Erasing destroys the coroutine frame, which must not happen while it is running.
void Drop(std::list<Entry>::iterator it) {
  if (it->running || s_Stepping > 0) {
    it->stopped = true;
  } else {
    s_Entries.erase(it);
  }
}

}  // namespace

// After the log the routine counts as done, so one that awaits it carries on.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine ended by an exception");
  }
}

// Empty once await_suspend has handed the child over; otherwise the child is freed here.
Routine::promise_type::ChildAwaiter::~ChildAwaiter() { DestroyChain(child); }

bool Routine::promise_type::ChildAwaiter::await_ready() {
  if (!StepHandle(child)) return false;
  DestroyChain(child);
  child = {};
  return true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    DestroyChain(m_Handle);
    m_Handle = std::exchange(other.m_Handle, {});
  }
  return *this;
}

Routine::~Routine() { DestroyChain(m_Handle); }

bool Routine::Step() { return StepHandle(m_Handle); }

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  const RoutineId id = s_NextId++;
  s_Entries.push_back(Entry{id, Weak<Behaviour>(owner), &owner, std::move(routine)});
  auto it = std::prev(s_Entries.end());
  // A routine that stops itself in its first part is only marked by Drop, then erased below.
  it->running = true;
  const bool done = it->routine.Step();
  it->running = false;
  if (done || it->stopped) Drop(it);
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto it = s_Entries.begin(); it != s_Entries.end(); ++it) {
    if (it->id == id) {
      Drop(it);
      return;
    }
  }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (auto it = s_Entries.begin(); it != s_Entries.end();) {
    // Taken first, because Drop may erase the current entry.
    auto next = std::next(it);
    if (it->ownerAddress == &owner) Drop(it);
    it = next;
  }
}

void RoutineScheduler::Step() {
  ++s_Stepping;
  // Routines started during this step already ran their first part.
  const std::size_t count = s_Entries.size();
  auto it = s_Entries.begin();
  for (std::size_t i = 0; i < count; ++i, ++it) {
    Entry& entry = *it;
    if (entry.stopped) continue;
    if (!entry.owner) {
      entry.stopped = true;
      continue;
    }
    entry.running = true;
    const bool done = entry.routine.Step();
    entry.running = false;
    if (done) entry.stopped = true;
  }
  --s_Stepping;
  // A nested step leaves the removal to the outermost one, whose iterator must stay valid.
  if (s_Stepping == 0) s_Entries.remove_if([](const Entry& entry) { return entry.stopped; });
}

std::size_t RoutineScheduler::Count() {
  std::size_t count = 0;
  for (const Entry& entry : s_Entries) count += entry.stopped ? 0 : 1;
  return count;
}

void RoutineScheduler::Reset() { s_Entries.clear(); }

}  // namespace platform

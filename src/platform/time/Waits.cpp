/*
 * Each timed wait fixes its due point when it is made, then compares the clock with it whenever it
 * is asked.
 */
#include "platform/time/Waits.h"

#include "platform/time/GameClock.h"

namespace platform {

namespace {

// Sums of frame times drift below exact values (30 steps of 1/60 may give 0.4999...).
constexpr double CONST_TimeSlack = 1e-6;

}  // namespace

Wait WaitFrames(int frames) {
  if (frames <= 0) return Wait{};
  const std::int64_t due = GameClock::FrameCount() + frames;
  return Wait{[due] { return GameClock::FrameCount() >= due; }};
}

Wait WaitSeconds(float seconds) {
  // Half a second from time 0 is due at 0.499999, so thirty steps of 1/60 are enough despite
  // rounding.
  const double due = GameClock::TimeExact() + seconds - CONST_TimeSlack;
  return Wait{[due] { return GameClock::TimeExact() >= due; }};
}

Wait WaitSecondsRealtime(float seconds) {
  // Unscaled time keeps this wait running while the time scale is 0.
  const double due = GameClock::UnscaledTimeExact() + seconds - CONST_TimeSlack;
  return Wait{[due] { return GameClock::UnscaledTimeExact() >= due; }};
}

Wait WaitUntil(std::function<bool()> predicate) { return Wait{std::move(predicate)}; }

Wait WaitWhile(std::function<bool()> predicate) {
  return Wait{[predicate = std::move(predicate)] { return !predicate(); }};
}

}  // namespace platform

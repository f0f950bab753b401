/*
 * Runs the frame loop without a window, either flat out or paced by a steady clock. Both loops ask
 * KeepRunning between frames, so a frame once begun is finished.
 */
#include "platform/backends/headless/HeadlessBackend.h"

#include "platform/services/Device.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/GameClock.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace platform {
namespace {

// A type that a signal handler may write. Nothing clears it, so runs started after a signal step
// no frames.
volatile std::sig_atomic_t s_StopSignal = 0;

extern "C" void OnStopSignal(int) { s_StopSignal = 1; }

bool KeepRunning(std::int64_t frames, std::int64_t stepped) {
  return (frames < 0 || stepped < frames) && !Device::QuitRequested() && s_StopSignal == 0;
}

}  // namespace

std::int64_t HeadlessBackend::Run(std::int64_t frames, double frameTime) {
  std::int64_t stepped = 0;
  while (KeepRunning(frames, stepped)) {
    FrameLoop::Step(frameTime);
    ++stepped;
  }
  return stepped;
}

std::int64_t HeadlessBackend::RunRealTime(std::int64_t frames) {
  using Clock = std::chrono::steady_clock;
  std::int64_t stepped = 0;
  auto deadline = Clock::now();
  while (KeepRunning(frames, stepped)) {
    // Read anew for each frame, so a changed rate applies from the next one; zero or less means
    // 60.
    const int rate = GameClock::TargetFrameRate() > 0 ? GameClock::TargetFrameRate() : 60;
    const double frameTime = 1.0 / rate;
    FrameLoop::Step(frameTime);
    ++stepped;
    // Advancing the deadline by the frame length, not from the present time, keeps small
    // oversleeps from adding up.
    deadline += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameTime));
    const auto now = Clock::now();
    // After a long stall, start counting again rather than racing to catch up.
    if (deadline < now) deadline = now;
    std::this_thread::sleep_until(deadline);
  }
  return stepped;
}

void HeadlessBackend::StopOnSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

bool HeadlessBackend::StopRequested() { return s_StopSignal != 0; }

}  // namespace platform

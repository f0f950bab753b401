/*
 * Polls for the release of Escape and turns it into a single action with a lock-out, a
 * double-press action or a quit. OnEscape keeps its lock-out in a timer, while the double-press
 * classes share the window end that IsSecondPress tests and moves. Bindings from the scene data
 * run before handlers added in code.
 */
#include "ui/BackKeyBehaviours.h"

#include "platform/core/Input.h"
#include "platform/services/Device.h"
#include "platform/time/GameClock.h"

namespace zantho {
namespace {

bool BackKeyReleased() { return platform::Input::KeyReleasedThisFrame(platform::Key::Escape); }

}  // namespace

void OnEscape::Start() {
  // The first press counts at once.
  m_NotCheckTimer.SetIntervalSec(0.0f);
  // IsReady compares strictly, so with an interval of 0 the timer is due once the clock has moved
  // past this moment.
  m_NotCheckTimer.Rewind(platform::GameClock::Time());
}

void OnEscape::Update() {
  const float now = platform::GameClock::Time();
  if (!BackKeyReleased() || !m_NotCheckTimer.IsReady(now)) return;
  platform::InvokeBindings(m_OnEscapeBindings);
  onEscape();
  // Rewind adds the interval to now, so the interval must be set first: after a release at 12 s,
  // others are ignored up to 17 s.
  m_NotCheckTimer.SetIntervalSec(CONST_LockOutSec);
  m_NotCheckTimer.Rewind(now);
}

void OnEscape::Fields(platform::FieldVisitor& v) {
  v("m_CheckIntervalSec", m_CheckIntervalSec);
  v("onEscape", m_OnEscapeBindings);
}

bool OnDoubleEscape::IsSecondPress() {
  const float now = platform::GameClock::Time();
  // With an interval of 1 s, a release at 10.0 opens a window to 11.0; one at 10.6 is a second
  // press and leaves the end where it is, and one at 11.0 opens a new window.
  if (now < m_CheckNextTime) return true;
  m_CheckNextTime = now + m_CheckIntervalSec;
  return false;
}

void OnDoubleEscape::CheckQuit() {
  if (!IsSecondPress()) return;
  platform::InvokeBindings(m_OnDoubleEscapeBindings);
  onDoubleEscape();
}

void OnDoubleEscape::Update() {
  if (BackKeyReleased()) CheckQuit();
}

void OnDoubleEscape::Fields(platform::FieldVisitor& v) {
  v("m_CheckIntervalSec", m_CheckIntervalSec);
  v("onDoubleEscape", m_OnDoubleEscapeBindings);
}

void OnDoubleEscapeLeaveGame::ApplicationQuit() { platform::Device::Quit(); }

// Replaces the base rule's action entirely: the bindings and onDoubleEscape are not called here.
void OnDoubleEscapeLeaveGame::CheckQuit() {
  if (IsSecondPress()) ApplicationQuit();
}

void OnDoubleEscapeLeaveGame::Fields(platform::FieldVisitor& v) {
  v("m_CheckIntervalSec", m_CheckIntervalSec);
}

void OnEscapeLeaveGame::Update() {
  if (BackKeyReleased()) platform::Device::Quit();
}

}  // namespace zantho

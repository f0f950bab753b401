#pragma once
// Behaviours that react to the back key (released, looked at once per frame): a single
// press with a lock-out, a double press, and leaving the game.

#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"
#include "ui/CountDownTimer.h"

#include <vector>

namespace zantho {

// Calls onEscape on a release, then ignores further releases for 5 s.
class OnEscape : public platform::Behaviour {
 public:
  static constexpr float CONST_LockOutSec = 5.0f;

  platform::HandlerList<> onEscape;

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  float m_CheckIntervalSec = 1.0f;  // kept with the scenes' data; the lock-out is fixed
  std::vector<platform::Binding> m_OnEscapeBindings;
  CountDownTimer m_NotCheckTimer;
};

// Calls onDoubleEscape on a release that comes within m_CheckIntervalSec of the first
// of a pair; further releases within that window fire again.
class OnDoubleEscape : public platform::Behaviour {
 public:
  platform::HandlerList<> onDoubleEscape;

  virtual void CheckQuit();

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Update() override;
  // True for a release inside the window; otherwise opens a new window.
  bool IsSecondPress();

  float m_CheckIntervalSec = 1.0f;
  float m_CheckNextTime = 0.0f;

 private:
  std::vector<platform::Binding> m_OnDoubleEscapeBindings;
};

// The same rule; the second press quits the application.
class OnDoubleEscapeLeaveGame : public OnDoubleEscape {
 public:
  virtual void ApplicationQuit();
  void CheckQuit() override;

  void Fields(platform::FieldVisitor& v) override;
};

// A back-key release quits the application.
class OnEscapeLeaveGame : public platform::Behaviour {
 protected:
  void Update() override;
};

}  // namespace zantho

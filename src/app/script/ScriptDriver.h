#pragma once
// Plays a script's steps from outside the game, one at a time, each through the input path
// a player's finger takes (the pointer router and the tap rules), so a control that is
// hidden, faded out or covered cannot be pressed. Lines it is asked to print go to standard
// output; a step that cannot be done prints "script: line N: REASON" on standard error and
// ends the game. The end of the script leaves as `quit` does.

#include "app/script/ScriptFile.h"
#include "platform/backends/pointer/PointerRouter.h"
#include "platform/core/Behaviour.h"

#include <string>
#include <vector>

namespace zantho {

class SoapBoxAutoPlayer;

class ScriptDriver : public platform::Behaviour {
 public:
  // How long `autoplay` may take to bring the session to its end panel, in game seconds.
  static constexpr float CONST_AutoplayLimitSec = 900.0f;

  // Adds the driver, kept across scene changes; it starts with the first frame.
  static ScriptDriver& Attach(std::vector<ScriptStep> steps);
  // Whether a step failed in this run.
  static bool Failed() { return s_Failed; }

 protected:
  void Update() override;

 private:
  // Each answers whether its step is over; a failure ends the script.
  bool RunStep(const ScriptStep& step);
  bool WaitScene(const ScriptStep& step);
  bool Tap(const ScriptStep& step, float holdSec);
  bool SetBar(const ScriptStep& step);
  bool Type(const ScriptStep& step);
  bool Back();
  bool Autoplay(const ScriptStep& step);
  bool Screenshot(const ScriptStep& step);
  void Call(const ScriptStep& step);
  void PrintButtons();
  // The named object if a tap can reach it now; else fails the step and answers null.
  platform::GameObject* Reachable(const ScriptStep& step, glm::vec2* tapPoint = nullptr);
  // Its component T when the object is reachable and has one; else fails the step.
  template <class T>
  T* ReachableControl(const ScriptStep& step, const char* kind);
  void Fail(const ScriptStep& step, const std::string& reason);
  float StepSeconds() const;

  std::vector<ScriptStep> m_Steps;
  std::size_t m_Next = 0;
  int m_Stage = 0;            // progress through a step that takes several frames
  float m_StepStart = -1.0f;  // game time its first frame started
  glm::vec2 m_TapPoint{0.0f};
  platform::PointerRouter m_Pointer;
  platform::Weak<SoapBoxAutoPlayer> m_AutoPlayer;
  inline static bool s_Failed = false;
};

}  // namespace zantho

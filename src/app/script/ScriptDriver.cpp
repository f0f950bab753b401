/*
 * Runs a parsed list of steps as a behaviour, finishing at most one step a frame. Update hands the
 * current step to RunStep, whose helpers answer whether it is over; an unfinished step is run
 * again next frame and keeps its place in m_Stage and m_StepStart, which Update resets before the
 * next step. Taps, bar values and typed text first pass through Reachable, which applies the tap
 * rules. A failure sets the shared s_Failed flag and asks the device to quit, after which Update
 * does nothing.
 */
#include "app/script/ScriptDriver.h"

#include "app/script/ScriptTargets.h"
#include "platform/backends/pointer/TapReach.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ProgressBar.h"
#include "progress/LoadPlayerData.h"
#include "soapbox/autoplay/SoapBoxAutoPlayer.h"

#include <iostream>

namespace zantho {
namespace {

void Say(const std::string& line) { std::cout << line << std::endl; }

}  // namespace

ScriptDriver& ScriptDriver::Attach(std::vector<ScriptStep> steps) {
  platform::GameObject& object = platform::GameObject::Create("ScriptDriver");
  // The position in the script lives in this component, so its object has to outlive the scene
  // changes the steps cause.
  platform::GameObject::DontDestroyOnLoad(object);
  auto& driver = object.AddComponent<ScriptDriver>();
  driver.m_Steps = std::move(steps);
  return driver;
}

void ScriptDriver::Update() {
  if (s_Failed || platform::Device::QuitRequested()) return;
  // Also true on the first frame of an empty script, which therefore quits at once.
  if (m_Next >= m_Steps.size()) {
    platform::Device::Quit();
    return;
  }
  const ScriptStep& step = m_Steps[m_Next];
  // A negative m_StepStart marks a step that has not run yet, so the clock is read only in its
  // first frame.
  if (m_StepStart < 0.0f) m_StepStart = platform::GameClock::Time();
  // A helper may answer true after a failure; checking s_Failed as well keeps m_Next on the failed
  // step.
  if (!RunStep(step) || s_Failed) return;
  ++m_Next;
  m_Stage = 0;
  m_StepStart = -1.0f;
}

float ScriptDriver::StepSeconds() const { return platform::GameClock::Time() - m_StepStart; }

bool ScriptDriver::RunStep(const ScriptStep& step) {
  switch (step.verb) {
    case ScriptVerb::WaitScene:
      return WaitScene(step);
    case ScriptVerb::Wait:
      // A wait of 0 is over in its first frame, but the step after it still starts in the next
      // one.
      return StepSeconds() >= step.number;
    case ScriptVerb::Press:
      // A press is a hold of zero seconds.
      return Tap(step, 0.0f);
    case ScriptVerb::Hold:
      return Tap(step, step.number);
    case ScriptVerb::Slider:
      return SetBar(step);
    case ScriptVerb::Type:
      return Type(step);
    case ScriptVerb::Back:
      return Back();
    case ScriptVerb::Print: {
      std::string reason;
      if (const platform::GameObject* object = FindScriptTarget(step.target, reason)) {
        Say(DescribeObject(*object));
      } else {
        Fail(step, reason);
      }
      return true;
    }
    case ScriptVerb::Buttons:
      PrintButtons();
      return true;
    case ScriptVerb::Record:
      Say("record " + LoadPlayerData::WriteLive());
      return true;
    case ScriptVerb::Store:
      Say("store " + step.target + "=" + StoreText(step.target));
      return true;
    case ScriptVerb::Autoplay:
      return Autoplay(step);
    case ScriptVerb::Screenshot:
      return Screenshot(step);
    case ScriptVerb::Quit:
      platform::Device::Quit();
      return true;
    case ScriptVerb::Call:
      Call(step);
      return true;
  }
  return true;
}

bool ScriptDriver::WaitScene(const ScriptStep& step) {
  const std::string open = platform::SceneManager::ActiveSceneName();
  // The name is tested before the time, so a scene that opens in the very frame the limit passes
  // still counts.
  if (platform::SceneManager::SameSceneName(open, step.target)) return true;
  if (StepSeconds() > step.number) {
    Fail(step, "scene " + step.target + " did not open within " + std::to_string(step.number) +
                   " s (open: " + (open.empty() ? "none" : open) + ")");
  }
  // False even after a failure: Update stops on s_Failed, not on this answer.
  return false;
}

// Looks the target up and then tests a fresh scene snapshot, so the answer holds for this frame
// only. Callers that need no finger position leave tapPoint null.
platform::GameObject* ScriptDriver::Reachable(const ScriptStep& step, glm::vec2* tapPoint) {
  std::string reason;
  platform::GameObject* object = FindScriptTarget(step.target, reason);
  if (object == nullptr) {
    Fail(step, reason);
    return nullptr;
  }
  const platform::TapReach reach = platform::ReachOf(platform::SceneSnapshot::Take(), *object);
  if (!reach.reachable) {
    Fail(step, "cannot tap " + object->Path() + ": " + reach.reason);
    return nullptr;
  }
  if (tapPoint != nullptr) *tapPoint = reach.point;
  return object;
}

// Down in one frame, up after the hold (at least the next frame); the click, if the
// finger is still on the control, reaches it in the frame after that.
bool ScriptDriver::Tap(const ScriptStep& step, float holdSec) {
  switch (m_Stage) {
    case 0:
      if (Reachable(step, &m_TapPoint) == nullptr) return true;
      m_Pointer.Down(platform::SceneSnapshot::Take(), m_TapPoint);
      // Restarts the step's clock at the moment of the press, so StepSeconds in the next stage
      // measures the hold alone.
      m_StepStart = platform::GameClock::Time();
      m_Stage = 1;
      return false;
    case 1:
      if (StepSeconds() < holdSec) return false;
      // Lifts at the stored point, without looking the target up again: the control may have moved
      // or gone during the hold.
      m_Pointer.Up(platform::SceneSnapshot::Take(), m_TapPoint);
      m_Stage = 2;
      return false;
    // The third frame of a plain press: down in the first, up in the second, and the click has its
    // frame before the next step acts.
    default:
      return true;
  }
}

template <class T>
T* ScriptDriver::ReachableControl(const ScriptStep& step, const char* kind) {
  platform::GameObject* object = Reachable(step);
  if (object == nullptr) return nullptr;
  T* control = object->GetComponent<T>();
  if (control == nullptr) Fail(step, object->Path() + " is not " + kind);
  return control;
}

// The value is set directly instead of by dragging, yet the bar must still be one a finger could
// reach.
bool ScriptDriver::SetBar(const ScriptStep& step) {
  if (auto* bar = ReachableControl<platform::ProgressBar>(step, "a slider or scroll bar"))
    bar->SetValue(step.number);
  return true;
}

bool ScriptDriver::Type(const ScriptStep& step) {
  if (auto* field = ReachableControl<platform::InputField>(step, "an input field")) {
    field->SetValue(step.text);
    // Submitted in the same frame, so whatever listens for the end of editing sees the new text.
    field->Submit();
  }
  return true;
}

bool ScriptDriver::Back() {
  // Key down in the first frame, key up in the second, where the old m_Stage of 1 ends the step.
  platform::Input::QueueKey(platform::Key::Escape, m_Stage == 0);
  return m_Stage++ > 0;
}

bool ScriptDriver::Autoplay(const ScriptStep& step) {
  if (m_Stage == 0) {
    if (!SoapBoxAutoPlayer::IsSessionOpen()) {
      Fail(step, "autoplay plays a session, and none is open (open: " +
                     platform::SceneManager::ActiveSceneName() + ")");
      return true;
    }
    m_AutoPlayer.Reset(&SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Continue));
    m_Stage = 1;
    return false;
  }
  SoapBoxAutoPlayer* player = m_AutoPlayer.Get();
  // A player that no longer exists counts as finished, not as a failure.
  if (player != nullptr && !player->IsDone()) {
    if (StepSeconds() <= CONST_AutoplayLimitSec) return false;
    Fail(step, "the session did not reach its end panel within " +
                   std::to_string(static_cast<int>(CONST_AutoplayLimitSec)) + " s");
  }
  // Reached when the player is done and also after the time limit, so the player's object is
  // removed either way.
  if (player != nullptr) platform::GameObject::Destroy(player->GetGameObject());
  m_AutoPlayer.Reset();
  return true;
}

bool ScriptDriver::Screenshot(const ScriptStep& step) {
  // Asked in one frame, written once that frame is drawn.
  if (m_Stage++ > 0) return true;
  if (!platform::Device::RequestScreenshot(step.target))
    Fail(step, "nothing is drawn in a headless run (run without --headless)");
  // False after a granted request holds the step one more frame, so a `quit` on the next line
  // cannot come before the picture is drawn. A refused request has set s_Failed and ends the step
  // here.
  return s_Failed;
}

// What a button bound to the method would do, without a finger: the developer's way to
// what no control of the build reaches yet (a room event's effect, say).
void ScriptDriver::Call(const ScriptStep& step) {
  std::string reason;
  platform::GameObject* object = FindScriptTarget(step.target, reason);
  // Reachable is not asked, so a hidden or covered object is not refused here.
  if (object == nullptr) return Fail(step, reason);
  if (object->SendMessage(step.text) == 0)
    Fail(step, "no component of " + object->Path() + " offers " + step.text);
}

void ScriptDriver::PrintButtons() {
  for (const platform::GameObject* object : platform::ReachableObjects(platform::SceneSnapshot::Take()))
    Say("button " + object->Path());
}

// Does not throw: the caller runs on after it and has to return by itself.
void ScriptDriver::Fail(const ScriptStep& step, const std::string& reason) {
  std::cerr << "script: line " << step.line << ": " << reason << std::endl;
  s_Failed = true;
  platform::Device::Quit();
}

}  // namespace zantho

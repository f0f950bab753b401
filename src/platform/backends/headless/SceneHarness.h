#pragma once
// Drives scenes in tests: opens a scene file, steps frames at a fixed frame time, presses
// objects by path, moves the pointer, presses the back key, and captures the log.
//
//   platform::SceneHarness harness;            // a fresh engine (scenes, clock, input, device)
//   ASSERT_TRUE(harness.LoadScene("Room"));
//   harness.Press("UIRoot/StudyButton");       // down, up and click, then one frame
//   harness.StepSeconds(1.0f);
//   auto* label = harness.Get<Label>("UIRoot/StudyPanel/Title");
//   EXPECT_TRUE(harness.Log().Contains("..."));

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace platform {

class SceneHarness {
 public:
  SceneHarness();
  ~SceneHarness();
  SceneHarness(const SceneHarness&) = delete;
  SceneHarness& operator=(const SceneHarness&) = delete;

  // Opens the scene at once (its objects made, OnCreate run; Start runs in the next frame).
  bool LoadScene(std::string_view name);

  void SetFrameTime(double seconds) { m_FrameTime = seconds; }
  double FrameTime() const { return m_FrameTime; }
  void Step(int frames = 1);
  // Enough frames for `seconds` of game time to pass.
  void StepSeconds(float seconds);

  // Each sends to the object's behaviours in the next frame's input phase and steps that
  // frame; false (logged) when no active object is at the path.
  bool Press(std::string_view path);                       // OnPress(true), OnPress(false), OnClick
  bool Hold(std::string_view path);                        // OnPress(true)
  bool Release(std::string_view path, bool click = true);  // OnPress(false), then OnClick
  void MovePointer(glm::vec2 screenPosition);              // seen from the next frame on
  void SetPointerDown(bool down);                          // the pointer button, stepped
  void PressBackKey();                                     // escape down and up in one frame, stepped

  // Scene-wide lookup by path (first segment a top object), quiet.
  GameObject* Find(std::string_view path) const { return GameObject::FindInScenes(path); }
  template <class T>
  T* Get(std::string_view path) const {
    GameObject* object = Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  LogCapture& Log() { return m_Log; }

 private:
  GameObject* Target(std::string_view path, std::string_view action);

  LogCapture m_Log;
  double m_FrameTime;
};

}  // namespace platform

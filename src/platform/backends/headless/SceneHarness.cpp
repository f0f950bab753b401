/*
 * Plays the part of a user for a scene: input is queued first, and the frame stepped afterwards
 * delivers it. Objects are looked up by path at each call, so no pointers are kept between calls.
 */
#include "platform/backends/headless/SceneHarness.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/time/FrameLoop.h"

#include <cmath>

namespace platform {

// Frame loop and device state are shared by the whole process, so leftovers of an earlier harness
// are cleared first.
SceneHarness::SceneHarness() : m_FrameTime(HeadlessBackend::CONST_DefaultFrameTime) {
  FrameLoop::Reset();
  Device::Reset();
}

SceneHarness::~SceneHarness() { FrameLoop::Reset(); }

bool SceneHarness::LoadScene(std::string_view name) {
  if (!SceneManager::LoadScene(name)) return false;
  SceneManager::ApplyPendingChange();
  return true;
}

void SceneHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) FrameLoop::Step(m_FrameTime);
}

void SceneHarness::StepSeconds(float seconds) {
  // Rounds up to whole frames. The small subtraction absorbs rounding error, so 0.5 seconds at
  // 1/60 gives 30 frames and not 31, while 0.51 seconds (30.6 frames) gives 31.
  const int frames = static_cast<int>(std::ceil(seconds / m_FrameTime - 1e-6));
  Step(frames);
}

// Null tells the caller to queue nothing and step no frame.
GameObject* SceneHarness::Target(std::string_view path, std::string_view action) {
  GameObject* object = Find(path);
  if (object == nullptr) {
    platform::Log::Error("SceneHarness " + std::string(action) + ": no object at " + std::string(path));
    return nullptr;
  }
  if (!object->ActiveInHierarchy()) {
    platform::Log::Warning("SceneHarness " + std::string(action) +
                           ": object is inactive: " + std::string(path));
    return nullptr;
  }
  return object;
}

bool SceneHarness::Press(std::string_view path) {
  GameObject* object = Target(path, "Press");
  if (object == nullptr) return false;
  // Release comes before click, the order PointerRouter::Up also uses.
  Input::QueuePress(*object, true);
  Input::QueuePress(*object, false);
  Input::QueueClick(*object);
  Step();
  return true;
}

bool SceneHarness::Hold(std::string_view path) {
  GameObject* object = Target(path, "Hold");
  if (object == nullptr) return false;
  Input::QueuePress(*object, true);
  Step();
  return true;
}

bool SceneHarness::Release(std::string_view path, bool click) {
  // A held object may have been hidden meanwhile; the release still reaches it.
  GameObject* object = Find(path);
  if (object == nullptr) {
    platform::Log::Error("SceneHarness Release: no object at " + std::string(path));
    return false;
  }
  Input::QueuePress(*object, false);
  if (click) Input::QueueClick(*object);
  Step();
  return true;
}

// Steps no frame, so a following SetPointerDown delivers position and button together.
void SceneHarness::MovePointer(glm::vec2 screenPosition) { Input::QueuePointerMove(screenPosition); }

void SceneHarness::SetPointerDown(bool down) {
  Input::QueuePointer(down);
  Step();
}

void SceneHarness::PressBackKey() {
  Input::QueueKey(Key::Escape, true);
  Input::QueueKey(Key::Escape, false);
  Step();
}

}  // namespace platform

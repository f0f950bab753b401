#pragma once
// Pointer and key state of the current frame, fed by the backend. Events queued
// between frames are applied at the start of the next frame, so "this frame" queries
// see a press and a release queued together.

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace platform {

class GameObject;

enum class Key { Escape, Return, Space, Count };

class Input {
 public:
  // Screen pixels, origin at the bottom left.
  static glm::vec2 PointerPosition();
  static bool IsPointerDown();
  static bool PointerPressedThisFrame();
  static bool PointerReleasedThisFrame();

  static bool IsKeyDown(Key key);
  static bool KeyPressedThisFrame(Key key);
  static bool KeyReleasedThisFrame(Key key);

  // Backend side.
  static void QueuePointerMove(glm::vec2 position);
  static void QueuePointer(bool down);
  static void QueueKey(Key key, bool down);
  // A press, release or click that the backend found on an object (sent to its
  // behaviours as OnPress(true), OnPress(false), OnClick during the input phase).
  static void QueuePress(GameObject& object, bool pressed);
  static void QueueClick(GameObject& object);
  // Clears the frame's flags and applies the queued pointer and key events (frame loop).
  static void BeginFrame();
  // Sends the queued object events, in order; objects gone meanwhile are skipped.
  static void DispatchObjectEvents();
  // Whether presses and clicks reach an object (the toolkit refuses them for a button
  // that is not interactive); releases always do. Configuration: Reset keeps it.
  static void SetObjectInputFilter(std::function<bool(const GameObject&)> accepts);
  static void Reset();
};

// The screen (window or headless surface) size in pixels.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace platform

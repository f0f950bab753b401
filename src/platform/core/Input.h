#pragma once
// Pointer and key state of the current frame, fed by the backend. Events queued
// between frames are applied at the start of the next frame, so "this frame" queries
// see a press and a release queued together.

#include <glm/vec2.hpp>
#include <vector>

namespace platform {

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
  // Clears the frame's flags and applies the queued events (frame loop).
  static void BeginFrame();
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

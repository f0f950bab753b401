/*
 * Collects raw input and object events in queues and releases them at fixed points of the frame.
 * BeginFrame applies the queued pointer and key changes to the state that the query functions
 * read, so answers stay the same until the next BeginFrame or Reset. Presses and clicks aimed at
 * objects wait in a separate queue until DispatchObjectEvents passes them to Lifecycle. All of it
 * is shared static state.
 */
#include "platform/core/Input.h"

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"

#include <array>
#include <variant>
#include <vector>

namespace platform {

namespace {

// The held state lasts across frames, while the two edge flags are cleared at the start of the
// next one.
struct KeyState {
  bool down = false;
  bool pressed = false;
  bool released = false;
};

struct PointerMove {
  glm::vec2 position;
};
struct PointerButton {
  bool down;
};
struct KeyEvent {
  Key key;
  bool down;
};
using Event = std::variant<PointerMove, PointerButton, KeyEvent>;

enum class ObjectEventKind { PressDown, PressUp, Click };
// The weak reference lets the object be destroyed between queuing and dispatch.
struct ObjectEvent {
  Weak<GameObject> object;
  ObjectEventKind kind;
};
std::vector<ObjectEvent> s_ObjectEvents;
std::function<bool(const GameObject&)> s_ObjectInputFilter;  // null: everything reaches its object

glm::vec2 s_Pointer{0.0f};
KeyState s_PointerButton;
std::array<KeyState, static_cast<std::size_t>(Key::Count)> s_Keys;
std::vector<Event> s_Queue;
int s_Width = 1280;
int s_Height = 720;

// Edges are recorded only on a real change, so a repeated down event is no new press. Down and up
// within one frame leave both edge flags set and the key not held, so a quick tap is still seen.
void Apply(KeyState& state, bool down) {
  if (down && !state.down) state.pressed = true;
  if (!down && state.down) state.released = true;
  state.down = down;
}

// The enum value is the array index, so the key must lie below Key::Count.
const KeyState& StateOf(Key key) { return s_Keys[static_cast<std::size_t>(key)]; }

}  // namespace

glm::vec2 Input::PointerPosition() { return s_Pointer; }
bool Input::IsPointerDown() { return s_PointerButton.down; }
bool Input::PointerPressedThisFrame() { return s_PointerButton.pressed; }
bool Input::PointerReleasedThisFrame() { return s_PointerButton.released; }
bool Input::IsKeyDown(Key key) { return StateOf(key).down; }
bool Input::KeyPressedThisFrame(Key key) { return StateOf(key).pressed; }
bool Input::KeyReleasedThisFrame(Key key) { return StateOf(key).released; }

void Input::QueuePointerMove(glm::vec2 position) { s_Queue.emplace_back(PointerMove{position}); }
void Input::QueuePointer(bool down) { s_Queue.emplace_back(PointerButton{down}); }
void Input::QueueKey(Key key, bool down) { s_Queue.emplace_back(KeyEvent{key, down}); }

void Input::QueuePress(GameObject& object, bool pressed) {
  s_ObjectEvents.push_back(
      {Weak<GameObject>(object), pressed ? ObjectEventKind::PressDown : ObjectEventKind::PressUp});
}

void Input::QueueClick(GameObject& object) {
  s_ObjectEvents.push_back({Weak<GameObject>(object), ObjectEventKind::Click});
}

void Input::SetObjectInputFilter(std::function<bool(const GameObject&)> accepts) {
  s_ObjectInputFilter = std::move(accepts);
}

void Input::DispatchObjectEvents() {
  // The list is taken over before any handler runs. Events queued by a handler go into the emptied
  // list and wait for the next dispatch, and the loop here is undisturbed.
  const auto events = std::move(s_ObjectEvents);
  s_ObjectEvents.clear();
  for (const ObjectEvent& event : events) {
    GameObject* object = event.object.Get();
    if (object == nullptr) continue;
    const bool release = event.kind == ObjectEventKind::PressUp;
    // Releases bypass the filter, so an object that was pressed still gets its release if the
    // filter has since begun to refuse it.
    if (!release && s_ObjectInputFilter && !s_ObjectInputFilter(*object)) continue;
    switch (event.kind) {
      case ObjectEventKind::PressDown:
        Lifecycle::Press(*object, true);
        break;
      case ObjectEventKind::PressUp:
        Lifecycle::Press(*object, false);
        break;
      case ObjectEventKind::Click:
        Lifecycle::Click(*object);
        break;
    }
  }
}

void Input::BeginFrame() {
  // Old edges must go before the queue is applied, or this frame's new ones would be wiped.
  s_PointerButton.pressed = s_PointerButton.released = false;
  for (KeyState& key : s_Keys) key.pressed = key.released = false;
  for (const Event& event : s_Queue) {
    if (const auto* move = std::get_if<PointerMove>(&event)) {
      s_Pointer = move->position;
    } else if (const auto* button = std::get_if<PointerButton>(&event)) {
      Apply(s_PointerButton, button->down);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
      Apply(s_Keys[static_cast<std::size_t>(key->key)], key->down);
    }
  }
  s_Queue.clear();
}

// Held keys are dropped without a release edge. The object filter and the screen size stay as they
// are.
void Input::Reset() {
  s_Pointer = glm::vec2(0.0f);
  s_PointerButton = {};
  s_Keys = {};
  s_Queue.clear();
  s_ObjectEvents.clear();
}

int Screen::Width() { return s_Width; }
int Screen::Height() { return s_Height; }
void Screen::SetSize(int width, int height) {
  s_Width = width;
  s_Height = height;
}

}  // namespace platform

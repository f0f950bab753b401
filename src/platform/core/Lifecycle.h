#pragma once
// The engine side of objects and behaviours: the list of behaviours, the calls of their
// hooks, and destruction at the end of the frame. Used by the frame loop, the scene
// manager and the backends; game code never calls it.

#include <cstddef>

namespace platform {

class Behaviour;
class Component;
class GameObject;
class Scene;

class Lifecycle {
 public:
  // Frame phases, in the order the frame loop calls them.
  static void RunStarts();
  static void RunUpdates();
  // Deletes what was destroyed during the frame (children first, OnDestroy before).
  static void ProcessDestroyed();

  static void Click(GameObject& object);
  static void Press(GameObject& object, bool pressed);

  static std::size_t BehaviourCount();
  // Deletes every object of every scene at once (tests, shutdown).
  static void Reset();

  // Used by the core's own classes.
  static void Announce(Component& component);     // OnCreate, then OnEnable when live
  static void RefreshActive(GameObject& object);  // after active flags or parents changed
  static void QueueDestroy(GameObject& object);
  static void QueueDestroy(Component& component);
  static void DestroyNow(GameObject& object);  // hooks, then delete
  static void Unregister(Behaviour& behaviour);
  static void SetEnabled(Behaviour& behaviour, bool enabled);
  static void ApplyLiveness(Behaviour& behaviour);
  static void Compact();
};

}  // namespace platform

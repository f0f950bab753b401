#pragma once
// Making object trees: copies of objects (Instantiate) and the last step of building a
// file, in which the new components are announced (OnCreate, OnEnable) in tree order.

#include <string>
#include <vector>

namespace platform {

class Behaviour;
class GameObject;
class Scene;

class SceneBuilder {
 public:
  static GameObject& CopyTree(const GameObject& source, GameObject* parent);
  // Settles the active flags of the new tree, then announces its components.
  static void Announce(GameObject& root);
  // Sets the flag before the behaviour is announced (no hooks run).
  static void SetEnabledBeforeAnnounce(Behaviour& behaviour, bool enabled);
  // An object made quietly into `scene` (or under `parent`): no components yet.
  static GameObject& NewObject(std::string name, GameObject* parent, Scene* scene);
};

}  // namespace platform

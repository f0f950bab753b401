#pragma once
// An open scene: a name and its top objects.

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : m_Name(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return m_Name; }
  const std::vector<GameObject*>& RootObjects() const { return m_Roots; }
  // The first component of type T on the scene's objects, inactive ones included; null
  // when there is none.
  template <class T>
  T* FindComponent() const {
    for (const GameObject* root : m_Roots) {
      if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
  }
  // The top object of that name; nullptr when there is none.
  GameObject* FindRoot(std::string_view name) const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Lifecycle;
  friend class SceneBuilder;
  std::string m_Name;
  std::vector<GameObject*> m_Roots;  // owned
};

// The first component of type T in the active scene (Scene::FindComponent); null when there
// is no scene or no such component.
template <class T>
T* FindInActiveScene() {
  const Scene* scene = SceneManager::ActiveScene();
  return scene != nullptr ? scene->FindComponent<T>() : nullptr;
}

}  // namespace platform

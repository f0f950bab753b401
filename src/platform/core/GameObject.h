#pragma once
// Objects of a scene: a name, an active flag, a layer, a transform, children in order
// and components. Objects are owned by their parent (roots by their scene); game code
// holds plain pointers for the scene's lifetime or Weak<GameObject> where an object
// may go sooner.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Scene;
class Behaviour;

class GameObject final : public Object {
 public:
  // A new active object under `parent` (or at the top of the active scene).
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  // A copy of `templ` and its subtree with their components' fields; references inside the
  // copied subtree point at the copies. Made under `parent` (or at the top of the active scene).
  static GameObject& Instantiate(const GameObject& templ, GameObject* parent = nullptr);
  // A new object from the template file resources/scenes/<path>.scene.json
  // ("Characters/OldMan"); nullptr (logged) when it cannot be loaded.
  static GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
  // Destroys the object, its children and components at the end of the frame.
  static void Destroy(GameObject& object);
  // Keeps the object (made a top object if it was not) across scene changes.
  static void DontDestroyOnLoad(GameObject& object);
  // Scene-wide lookup: the first segment names a top object of any open scene (kept ones
  // included), the rest is a path below it. Quiet: nullptr when missing.
  static GameObject* FindInScenes(std::string_view path);

  ~GameObject() override;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  bool ActiveSelf() const { return m_ActiveSelf; }
  bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);
  int Layer() const { return m_Layer; }
  void SetLayer(int layer) { m_Layer = layer; }
  // The layer of the object and everything below it.
  void SetLayerRecursively(int layer);
  bool IsPendingDestroy() const { return m_PendingDestroy; }
  Scene* GetScene() const { return m_Scene; }

  Transform& GetTransform() { return m_Transform; }
  const Transform& GetTransform() const { return m_Transform; }

  GameObject* Parent() const { return m_Parent; }
  const std::vector<GameObject*>& Children() const { return m_Children; }
  GameObject* Child(std::size_t index) const {
    return index < m_Children.size() ? m_Children[index] : nullptr;
  }
  // Moves the object under `parent` (nullptr: top of its scene), keeping its world pose
  // when asked; it becomes the last child.
  void SetParent(GameObject* parent, bool keepWorldPose = true);
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  bool IsChildOf(const GameObject& ancestor) const;  // itself included
  // "A/B/C" from this object down, by child names in order (the first of equal names wins).
  // Quiet: nullptr when missing. An empty path is this object.
  GameObject* Find(std::string_view path) const;
  // Path from the top object of the scene, "Root/A/B".
  std::string Path() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component), true);
    return ref;
  }
  // Attaches a made component; `announce` runs its OnCreate (false while a file is being built).
  Component& AttachComponent(std::unique_ptr<Component> component, bool announce);
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

  // Calls the exposed method `method` (Component::Methods) on every component; answers how
  // many were called. Nothing is logged; see InvokeBindings for the logging form.
  int SendMessage(std::string_view method, std::string_view argument = {});
  // Whether a component offers the exposed method `method` (nothing is called).
  bool OffersMethod(std::string_view method) const;
  // The toolkit's click: OnClick on every enabled behaviour, when the object is active.
  void SendClick();
  void SendPress(bool pressed);

 private:
  friend class Lifecycle;
  friend class SceneManager;
  friend class SceneBuilder;
  GameObject(std::string name, Scene* scene);
  template <class T>
  static void CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& out,
                                bool firstOnly);

  std::string m_Name;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  bool m_PendingDestroy = false;
  int m_Layer = 0;
  Transform m_Transform;
  Scene* m_Scene = nullptr;
  GameObject* m_Parent = nullptr;
  std::vector<GameObject*> m_Children;  // owned
  std::vector<std::unique_ptr<Component>> m_Components;
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : m_Components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& component : m_Components) {
    if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& out,
                                   bool firstOnly) {
  if (!includeInactive && !object.m_ActiveInHierarchy) return;
  for (const auto& component : object.m_Components) {
    if (auto* found = dynamic_cast<T*>(component.get())) {
      out.push_back(found);
      if (firstOnly) return;
    }
  }
  for (const GameObject* child : object.m_Children) {
    CollectInChildren(*child, includeInactive, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(*this, includeInactive, out, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(*this, includeInactive, out, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object != nullptr; object = object->m_Parent) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* ComponentOn(GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace platform

/*
 * Builds, links and looks up the objects of the scene tree. An object sits either in its parent's
 * child list or in its scene's root list, and the methods that move it update that list, its
 * parent pointer and the scene pointer of its whole subtree together. Changes to active flags and
 * parents end in Lifecycle, which recomputes the inherited flag and runs the behaviours' hooks
 * before returning. Destruction is only queued here, so an object stays usable until Lifecycle
 * processes the queue.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace platform {

namespace {

// The scene pointer is private to GameObject, so this free function cannot write it. Member
// functions pass in a captureless lambda that can.
void SetSceneOfTree(GameObject& object, Scene* scene, void (*assign)(GameObject&, Scene*)) {
  assign(object, scene);
  for (GameObject* child : object.Children()) SetSceneOfTree(*child, scene, assign);
}

}  // namespace

GameObject* ObjectOfComponent(Component* component) { return &component->GetGameObject(); }

GameObject::GameObject(std::string name, Scene* scene)
    : m_Name(std::move(name)), m_Transform(*this), m_Scene(scene) {}

// Recurses through the children's own destructors. It calls no hooks itself and does not unlink
// the object from its parent or scene; Lifecycle::DestroyNow does both before it deletes.
GameObject::~GameObject() {
  // Components before children, so a component's destructor still sees its children.
  m_Components.clear();
  for (GameObject* child : m_Children) delete child;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  Scene* scene = parent != nullptr ? parent->m_Scene : SceneManager::ActiveScene();
  auto* object = new GameObject(std::move(name), scene);
  if (parent != nullptr) {
    object->m_Parent = parent;
    parent->m_Children.push_back(object);
    // An object made under an inactive parent starts inactive in the hierarchy although its own
    // flag is true. With no components yet, there are no hooks to run.
    object->m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
  } else {
    scene->m_Roots.push_back(object);
  }
  return *object;
}

GameObject& GameObject::Instantiate(const GameObject& templ, GameObject* parent) {
  return SceneBuilder::CopyTree(templ, parent);
}

GameObject* GameObject::Instantiate(std::string_view templatePath, GameObject* parent) {
  const auto document = SceneFile::Load(templatePath);
  if (!document) {
    Log::Error("Instantiate() template cannot be loaded: " + std::string(templatePath));
    return nullptr;
  }
  return SceneFile::BuildTemplate(*document, templatePath, parent);
}

void GameObject::Destroy(GameObject& object) { Lifecycle::QueueDestroy(object); }

void GameObject::DontDestroyOnLoad(GameObject& object) {
  // Detaching first puts the object in a root list, so the steps below only have to move it from
  // one root list to another.
  if (object.m_Parent != nullptr) object.SetParent(nullptr, true);
  Scene& kept = SceneManager::KeptScene();
  if (object.m_Scene == &kept) return;
  // Must come before the scene pointers change, since m_Scene still names the list that holds the
  // object.
  if (object.m_Scene != nullptr) std::erase(object.m_Scene->m_Roots, &object);
  kept.m_Roots.push_back(&object);
  SetSceneOfTree(object, &kept, [](GameObject& o, Scene* s) { o.m_Scene = s; });
}

GameObject* GameObject::FindInScenes(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  auto search = [&](const Scene& scene) -> GameObject* {
    for (GameObject* root : scene.RootObjects()) {
      if (root->m_Name != first) continue;
      // A root whose name fits but lacks the rest of the path does not end the search; a later
      // root of the same name may have it. For "Root" alone the rest is empty and Find returns the
      // root itself.
      if (GameObject* found = root->Find(rest)) return found;
    }
    return nullptr;
  };
  for (const auto& scene : SceneManager::OpenScenes()) {
    if (GameObject* found = search(*scene)) return found;
  }
  return search(SceneManager::KeptScene());
}

void GameObject::SetLayerRecursively(int layer) {
  m_Layer = layer;
  for (GameObject* child : Children()) child->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
  // Compares the object's own flag, not the inherited one, so switching on an object whose own
  // flag is already true does nothing, even under an inactive parent.
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  Lifecycle::RefreshActive(*this);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  if (parent == m_Parent) return;
  // IsChildOf counts the object itself, so this also refuses making an object its own parent.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("SetParent() would make " + m_Name + " its own ancestor");
    return;
  }
  // Read before relinking, while the old parent still determines the world pose.
  const glm::vec3 position = m_Transform.Position();
  const glm::quat rotation = m_Transform.Rotation();
  const glm::vec3 scale = m_Transform.LossyScale();
  if (m_Parent != nullptr) {
    std::erase(m_Parent->m_Children, this);
  } else if (m_Scene != nullptr) {
    std::erase(m_Scene->m_Roots, this);
  }
  m_Parent = parent;
  Scene* scene =
      parent != nullptr ? parent->m_Scene : (m_Scene != nullptr ? m_Scene : SceneManager::ActiveScene());
  if (parent != nullptr) {
    parent->m_Children.push_back(this);
  } else {
    scene->m_Roots.push_back(this);
  }
  SetSceneOfTree(*this, scene, [](GameObject& o, Scene* s) { o.m_Scene = s; });
  if (keepWorldPose) {
    m_Transform.SetPositionAndRotation(position, rotation);
    const glm::vec3 parentScale = parent != nullptr ? parent->m_Transform.LossyScale() : glm::vec3(1.0f);
    // World scale 2 under a parent of scale 4 gives local scale 0.5. The lower bound keeps a zero
    // parent scale from dividing by zero.
    m_Transform.SetLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
  }
  // Comes last so that hooks see the new parent, scene and pose.
  Lifecycle::RefreshActive(*this);
}

std::size_t GameObject::SiblingIndex() const {
  const auto& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_Scene->m_Roots;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_Scene->m_Roots;
  std::erase(siblings, this);
  // The index counts positions after the object was taken out: moving A to 1 in A, B, C gives B,
  // A, C. Larger values make it the last sibling.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* object = this; object != nullptr; object = object->m_Parent) {
    if (object == &ancestor) return true;
  }
  return false;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty segments are skipped, so "A//B" and "/A/B" both mean "A/B".
    if (name.empty()) continue;
    const GameObject* next = nullptr;
    for (const GameObject* child : current->m_Children) {
      if (child->m_Name == name) {
        // The first match is final: if the rest of the path is missing below it, a later sibling
        // of the same name is not tried.
        next = child;
        break;
      }
    }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  std::string path = m_Name;
  for (const GameObject* up = m_Parent; up != nullptr; up = up->m_Parent) path = up->m_Name + "/" + path;
  return path;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component, bool announce) {
  Component& ref = *component;
  // Set before announcing, because Lifecycle reads the component's object to decide whether it is
  // live.
  ref.m_Object = this;
  m_Components.push_back(std::move(component));
  if (announce) Lifecycle::Announce(ref);
  return ref;
}

int GameObject::SendMessage(std::string_view method, std::string_view argument) {
  int calls = 0;
  const Weak<GameObject> self(this);
  for (std::size_t i = 0; i < m_Components.size() && self; ++i) {
    MethodList list(method, argument);
    m_Components[i]->Methods(list);
    calls += list.Matches();
  }
  return calls;
}

bool GameObject::OffersMethod(std::string_view method) const {
  for (const auto& component : m_Components) {
    // An asking list only counts matches, and the first component with one ends the search.
    MethodList list = MethodList::Asking(method);
    component->Methods(list);
    if (list.Matches() > 0) return true;
  }
  return false;
}

void GameObject::SendClick() { Lifecycle::Click(*this); }
void GameObject::SendPress(bool pressed) { Lifecycle::Press(*this, pressed); }

}  // namespace platform

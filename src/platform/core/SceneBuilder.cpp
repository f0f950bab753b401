/*
 * Builds objects in a scene and copies whole trees in passes. CopyObjects first makes every object
 * and maps each source to its copy. CopyComponents then creates the components and carries their
 * fields over: CaptureVisitor reads them into a list and ApplyVisitor writes that list back in the
 * same order, using the map to redirect references. Hooks come last, through Announce, so OnCreate
 * sees a tree with its components and references in place.
 */
#include "platform/core/SceneBuilder.h"

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"

#include <unordered_map>
#include <variant>

namespace platform {

namespace {

using Captured = std::variant<Json, std::vector<GameObject*>, std::vector<Binding>>;

// Reads a component's fields in declaration order.
class CaptureVisitor final : public FieldVisitor {
 public:
  // One entry per visited field; the position is the only link between a value and its field.
  std::vector<Captured> values;

 protected:
  void Value(const char*, ValueField& field) override { values.emplace_back(field.Get()); }
  void Reference(const char*, RefField& field) override {
    std::vector<GameObject*> targets(field.Size());
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = field.Get(i);
    values.emplace_back(std::move(targets));
  }
  void Bindings(const char*, std::vector<Binding>& field) override { values.emplace_back(field); }
};

// Writes captured fields into a component of the same type, moving references that point
// into the copied tree onto the copies.
class ApplyVisitor final : public FieldVisitor {
 public:
  ApplyVisitor(std::vector<Captured>& values,
               const std::unordered_map<const GameObject*, GameObject*>& copies)
      : m_Values(values), m_Copies(copies) {}

 protected:
  void Value(const char*, ValueField& field) override {
    if (auto* json = Next<Json>()) field.Set(*json);
  }
  void Reference(const char*, RefField& field) override {
    auto* targets = Next<std::vector<GameObject*>>();
    if (targets == nullptr) return;
    // Only lists change size. For other fields the loop below stops at the smaller count: three
    // targets and a size of one set just the first.
    if (field.IsList()) field.Resize(targets->size());
    for (std::size_t i = 0; i < targets->size() && i < field.Size(); ++i) field.Set(i, Map((*targets)[i]));
  }
  void Bindings(const char*, std::vector<Binding>& field) override {
    auto* bindings = Next<std::vector<Binding>>();
    if (bindings == nullptr) return;
    field = *bindings;
    // The copied bindings still point at the source's targets, so each is moved onto its copy
    // where there is one.
    for (auto& binding : field) binding.target.Reset(Map(binding.target.Get()));
  }

 private:
  // The index moves on even when the type does not match. That field is then left as it is, and
  // the next field still gets its own value.
  template <class T>
  T* Next() {
    if (m_Index >= m_Values.size()) return nullptr;
    return std::get_if<T>(&m_Values[m_Index++]);
  }
  // Null and objects outside the copied tree are not in the map and come back unchanged.
  GameObject* Map(GameObject* target) const {
    const auto it = m_Copies.find(target);
    return it != m_Copies.end() ? it->second : target;
  }

  std::vector<Captured>& m_Values;
  const std::unordered_map<const GameObject*, GameObject*>& m_Copies;
  std::size_t m_Index = 0;
};

// Parents are made before their children, since each child needs its new parent. Only names,
// layers, active flags and transforms are copied here.
GameObject& CopyObjects(const GameObject& source, GameObject* parent, Scene* scene,
                        std::unordered_map<const GameObject*, GameObject*>& copies) {
  GameObject& copy = SceneBuilder::NewObject(source.Name(), parent, scene);
  copy.SetLayer(source.Layer());
  if (!source.ActiveSelf()) copy.SetActive(false);
  Transform& transform = copy.GetTransform();
  // Local values keep the copy's offset from its parent the same as the source's, even under a
  // different parent.
  transform.SetLocalPosition(source.GetTransform().LocalPosition());
  transform.SetLocalRotation(source.GetTransform().LocalRotation());
  transform.SetLocalScale(source.GetTransform().LocalScale());
  copies[&source] = &copy;
  for (const GameObject* child : source.Children()) CopyObjects(*child, &copy, scene, copies);
  return copy;
}

// Needs the finished map: a component on the first child may refer to the second child, whose copy
// must already be known.
void CopyComponents(const GameObject& source,
                    const std::unordered_map<const GameObject*, GameObject*>& copies) {
  GameObject& copy = *copies.at(&source);
  for (const auto& component : source.Components()) {
    const std::string_view type = component->TypeName();
    auto made = ComponentRegistry::Create(type);
    if (!made) {
      const Component& unregistered = *component;
      Log::Warning("Instantiate() component type not registered, skipped on " + source.Path() + ": " +
                   typeid(unregistered).name());
      continue;
    }
    CaptureVisitor capture;
    component->Fields(capture);
    ApplyVisitor apply(capture.values, copies);
    made->Fields(apply);
    // Set before the announcement, so the copy of a disabled behaviour gets OnCreate but no
    // OnEnable.
    if (auto* from = dynamic_cast<const Behaviour*>(component.get())) {
      SceneBuilder::SetEnabledBeforeAnnounce(dynamic_cast<Behaviour&>(*made), from->Enabled());
    }
    copy.AttachComponent(std::move(made), false);
  }
  for (const GameObject* child : source.Children()) CopyComponents(*child, copies);
}

// An object's components come before its children's. Sizes are read on each round because OnCreate
// may add components or children; Announce ignores behaviours it has already seen.
void AnnounceTree(GameObject& object) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) Lifecycle::Announce(*object.Components()[i]);
  for (std::size_t i = 0; i < object.Children().size(); ++i) AnnounceTree(*object.Children()[i]);
}

}  // namespace

// With a parent, the scene argument is not used. Without one, the scene must not be null, and its
// root list takes ownership of the object.
GameObject& SceneBuilder::NewObject(std::string name, GameObject* parent, Scene* scene) {
  if (parent != nullptr) return GameObject::Create(std::move(name), parent);
  auto* object = new GameObject(std::move(name), scene);
  scene->m_Roots.push_back(object);
  return *object;
}

GameObject& SceneBuilder::CopyTree(const GameObject& source, GameObject* parent) {
  std::unordered_map<const GameObject*, GameObject*> copies;
  // The copy joins its parent's scene, or the active scene when it has no parent.
  Scene* scene = parent != nullptr ? parent->GetScene() : SceneManager::ActiveScene();
  GameObject& root = CopyObjects(source, parent, scene, copies);
  CopyComponents(source, copies);
  Announce(root);
  return root;
}

void SceneBuilder::Announce(GameObject& root) {
  const Weak<GameObject> handle(root);
  // Comes before the announcements because ApplyLiveness reads the active flags to decide on
  // OnEnable.
  Lifecycle::RefreshActive(root);
  // A hook run by the refresh may have deleted the root, so the handle is asked before the tree is
  // walked.
  if (handle) AnnounceTree(root);
}

// Writes the flag without ApplyLiveness, so no hook runs; Announce reads it later.
void SceneBuilder::SetEnabledBeforeAnnounce(Behaviour& behaviour, bool enabled) {
  behaviour.m_Enabled = enabled;
}

}  // namespace platform

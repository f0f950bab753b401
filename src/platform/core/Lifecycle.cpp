#include "platform/core/Lifecycle.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {

// Every behaviour in creation order; null where one was deleted (compacted between frames).
std::vector<Behaviour*> s_Behaviours;
bool s_HasHoles = false;
std::vector<Weak<GameObject>> s_DestroyObjects;
std::vector<Weak<Component>> s_DestroyComponents;

// The size is read again on each round, so behaviours that f adds to the object are visited too.
template <class F>
void ForEachBehaviour(GameObject& object, F&& f) {
  // Components may be added by a hook; walk by index.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(object.Components()[i].get())) f(*behaviour);
  }
}

// The lists one activity change walks with. A hook it calls may change activity again, so
// each level of such nesting has lists of its own; they keep their room between changes,
// so switching an object on or off allocates nothing once they have been that long.
struct ActivityLists {
  std::vector<Behaviour*> touched;
  std::vector<GameObject*> stack;
  std::vector<Weak<Behaviour>> handles;
};
std::vector<std::unique_ptr<ActivityLists>> s_ActivityLists;
std::size_t s_ActivityDepth = 0;

// Children come before their parent: an object with children A and B gives A, B, object.
void CollectPostOrder(GameObject& object, std::vector<GameObject*>& out) {
  for (GameObject* child : object.Children()) CollectPostOrder(*child, out);
  out.push_back(&object);
}

}  // namespace

// A second call returns at m_Created, so OnCreate runs once.
void Lifecycle::Announce(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour == nullptr || behaviour->m_Created) return;
  behaviour->m_Created = true;
  // Taken before the push, so it equals the new index: with three entries the slot is 3.
  behaviour->m_Slot = static_cast<int>(s_Behaviours.size());
  s_Behaviours.push_back(behaviour);
  // Runs on inactive objects as well; their OnEnable waits until ApplyLiveness finds them live.
  behaviour->OnCreate();
  ApplyLiveness(*behaviour);
}

// Calls a hook only when the wanted state differs from m_Live, so OnEnable and OnDisable
// alternate.
void Lifecycle::ApplyLiveness(Behaviour& behaviour) {
  if (!behaviour.m_Created) return;
  const bool live =
      behaviour.m_Enabled && behaviour.GetGameObject().ActiveInHierarchy() && !behaviour.IsPendingDestroy();
  if (live == behaviour.m_Live) return;
  // Stored before the hook, because a hook may call SetEnabled: disabling inside OnEnable must
  // find m_Live true to get its OnDisable.
  behaviour.m_Live = live;
  if (live) {
    behaviour.OnEnable();
  } else {
    behaviour.OnDisable();
  }
}

void Lifecycle::SetEnabled(Behaviour& behaviour, bool enabled) {
  behaviour.m_Enabled = enabled;
  ApplyLiveness(behaviour);
}

void Lifecycle::RefreshActive(GameObject& root) {
  if (s_ActivityDepth == s_ActivityLists.size()) s_ActivityLists.push_back(std::make_unique<ActivityLists>());
  ActivityLists& lists = *s_ActivityLists[s_ActivityDepth++];
  std::vector<Behaviour*>& touched = lists.touched;
  std::vector<GameObject*>& stack = lists.stack;
  std::vector<Weak<Behaviour>>& handles = lists.handles;
  touched.clear();
  stack.clear();
  handles.clear();
  // Flags first for the whole subtree, hooks after, so a hook sees a settled hierarchy.
  stack.push_back(&root);
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    const bool parentActive = object->m_Parent == nullptr || object->m_Parent->m_ActiveInHierarchy;
    object->m_ActiveInHierarchy = object->m_ActiveSelf && parentActive;
    ForEachBehaviour(*object, [&](Behaviour& behaviour) { touched.push_back(&behaviour); });
    for (auto it = object->m_Children.rbegin(); it != object->m_Children.rend(); ++it) stack.push_back(*it);
  }
  handles.assign(touched.begin(), touched.end());
  for (auto& handle : handles) {
    if (Behaviour* behaviour = handle.Get()) ApplyLiveness(*behaviour);
  }
  // The handles let go of the behaviours' life tokens; the room stays.
  handles.clear();
  --s_ActivityDepth;
}

void Lifecycle::RunStarts() {
  // Fixed before the loop: behaviours announced by a Start wait for the next call.
  const std::size_t count = s_Behaviours.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = s_Behaviours[i];
    // A behaviour that is not live keeps m_Started false and gets its Start in a later call, once
    // live.
    if (behaviour == nullptr || behaviour->m_Started || !behaviour->m_Live) continue;
    behaviour->m_Started = true;
    behaviour->Start();
  }
}

void Lifecycle::RunUpdates() {
  const std::size_t count = s_Behaviours.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = s_Behaviours[i];
    // Asking for m_Started keeps Update from running before Start, for example when an Update
    // enables another behaviour.
    if (behaviour == nullptr || !behaviour->m_Started || !behaviour->m_Live) continue;
    behaviour->Update();
  }
}

void Lifecycle::Click(GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  ForEachBehaviour(object, [](Behaviour& behaviour) {
    // Asked per behaviour at its turn, so one disabled by an earlier OnClick is passed over.
    if (behaviour.m_Live) behaviour.OnClick();
  });
}

void Lifecycle::Press(GameObject& object, bool pressed) {
  if (!object.ActiveInHierarchy()) return;
  ForEachBehaviour(object, [pressed](Behaviour& behaviour) {
    if (behaviour.m_Live) behaviour.OnPress(pressed);
  });
}

void Lifecycle::QueueDestroy(GameObject& object) {
  // The flag keeps an object in the queue once, however often it is destroyed.
  if (object.m_PendingDestroy) return;
  object.m_PendingDestroy = true;
  s_DestroyObjects.emplace_back(object);
}

void Lifecycle::QueueDestroy(Component& component) {
  if (component.m_PendingDestroy) return;
  component.m_PendingDestroy = true;
  s_DestroyComponents.emplace_back(component);
}

// The order matters: hooks run while the whole tree still exists, then the handles go null, then
// the root is detached and deleted.
void Lifecycle::DestroyNow(GameObject& root) {
  std::vector<GameObject*> order;
  CollectPostOrder(root, order);
  std::vector<Weak<Behaviour>> behaviours;
  for (GameObject* object : order) {
    // Marks the descendants too, so a hook that queues one of them has no effect.
    object->m_PendingDestroy = true;
    ForEachBehaviour(*object, [&](Behaviour& behaviour) { behaviours.emplace_back(behaviour); });
  }
  for (auto& handle : behaviours) {
    Behaviour* behaviour = handle.Get();
    if (behaviour == nullptr) continue;
    if (behaviour->m_Live) {
      behaviour->m_Live = false;
      behaviour->OnDisable();
    }
    // Behaviours that were never live get OnDestroy without OnDisable; those never announced get
    // neither.
    if (behaviour->m_Created) behaviour->OnDestroy();
  }
  // Handles answer null from here on, also while the destructors run. (The hooks may
  // have changed the tree, so it is walked again.)
  order.clear();
  CollectPostOrder(root, order);
  for (GameObject* object : order) {
    *object->LifeToken() = false;
    for (const auto& component : object->Components()) *component->LifeToken() = false;
  }
  // Detach from the parent or the scene, then delete the tree.
  if (GameObject* parent = root.m_Parent) {
    std::erase(parent->m_Children, &root);
  } else if (root.m_Scene != nullptr) {
    std::erase(root.m_Scene->m_Roots, &root);
  }
  delete &root;
}

void Lifecycle::ProcessDestroyed() {
  // A hook may destroy more; go on until nothing is left.
  while (!s_DestroyObjects.empty() || !s_DestroyComponents.empty()) {
    // Moved out first, so what a hook queues lands in the emptied list and is taken by the next
    // round.
    auto components = std::move(s_DestroyComponents);
    s_DestroyComponents.clear();
    for (auto& handle : components) {
      Component* component = handle.Get();
      if (component == nullptr) continue;
      GameObject& object = component->GetGameObject();
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        if (behaviour->m_Live) {
          behaviour->m_Live = false;
          behaviour->OnDisable();
        }
        if (behaviour->m_Created) behaviour->OnDestroy();
      }
      // The hooks may have deleted the component, and its object with it, so the handle is asked
      // again before either is touched.
      if (handle.Get() == nullptr) continue;
      std::erase_if(object.m_Components, [component](const auto& owned) { return owned.get() == component; });
    }
    auto objects = std::move(s_DestroyObjects);
    s_DestroyObjects.clear();
    for (auto& handle : objects) {
      GameObject* object = handle.Get();
      if (object == nullptr) continue;
      // Left to the ancestor that is being destroyed too.
      bool ancestorPending = false;
      // With a parent and its child both queued, the child is skipped here and goes with the
      // parent's DestroyNow.
      for (GameObject* up = object->m_Parent; up != nullptr; up = up->m_Parent)
        ancestorPending |= up->m_PendingDestroy;
      if (ancestorPending) continue;
      DestroyNow(*object);
    }
  }
  Compact();
}

// Writes null instead of erasing, so a walk in progress keeps its indices.
void Lifecycle::Unregister(Behaviour& behaviour) {
  if (behaviour.m_Slot < 0) return;
  // Routines are matched by address, so they stop before another behaviour can be created at this
  // one.
  RoutineScheduler::StopAll(behaviour);
  // Slots are renumbered whenever the list is compacted, so the slot names this behaviour.
  s_Behaviours[behaviour.m_Slot] = nullptr;
  behaviour.m_Slot = -1;
  s_HasHoles = true;
}

// A list of A, null, C becomes A, C with slots 0 and 1. Must not run during a walk of the list, as
// the indices shift.
void Lifecycle::Compact() {
  if (!s_HasHoles) return;
  std::erase(s_Behaviours, nullptr);
  for (std::size_t i = 0; i < s_Behaviours.size(); ++i) s_Behaviours[i]->m_Slot = static_cast<int>(i);
  s_HasHoles = false;
}

std::size_t Lifecycle::BehaviourCount() {
  return static_cast<std::size_t>(std::count_if(s_Behaviours.begin(), s_Behaviours.end(),
                                                [](const Behaviour* b) { return b != nullptr; }));
}

void Lifecycle::Reset() {
  // Scenes go first: a behaviour deleted after the list was cleared would have Unregister write to
  // a slot that is gone.
  SceneManager::Reset();
  s_DestroyObjects.clear();
  s_DestroyComponents.clear();
  RoutineScheduler::Reset();
  s_Behaviours.clear();
  s_HasHoles = false;
}

}  // namespace platform

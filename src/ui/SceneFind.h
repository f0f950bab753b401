#pragma once
// Lookups below a scene object by child path ("Background/ContentInput") that log what
// is missing, for the scene controllers that find their objects when they start.

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

#include <string>
#include <string_view>

namespace zantho {

class SceneFind {
 public:
  // The object at the path below the root; null for a missing root (quietly) or a
  // missing child (logged).
  static platform::GameObject* ObjectFind(const platform::GameObject* root, std::string_view path);

  // The component of type T on the object at the path; null, logged, when the object or
  // its component is missing.
  template <class T>
  static T* ComponentFind(const platform::GameObject* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    platform::GameObject* object = root->Find(path);
    if (object == nullptr) {
      platform::Log::Error("ComponentFind() null == trans _Name=" + std::string(path));
      return nullptr;
    }
    T* component = object->GetComponent<T>();
    if (component == nullptr)
      platform::Log::Error("ComponentFind() null == component _Name=" + std::string(path));
    return component;
  }
};

}  // namespace zantho

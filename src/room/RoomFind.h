#pragma once
// The room's lookups of its panels' parts: a miss is logged with the room's own error text
// ("null == studyTrans") and the room runs without that part.

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

#include <string>
#include <string_view>

namespace zantho {

inline platform::GameObject* RoomFindObject(const platform::GameObject& root, std::string_view path,
                                            std::string_view error) {
  platform::GameObject* object = root.Find(path);
  if (object == nullptr) platform::Log::Error(std::string(error));
  return object;
}

// The component T on the object at `path` below `root`; null (logged) when either is missing.
template <class T>
T* RoomFind(const platform::GameObject& root, std::string_view path, std::string_view error) {
  platform::GameObject* object = root.Find(path);
  T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
  if (component == nullptr) platform::Log::Error(std::string(error));
  return component;
}

}  // namespace zantho

/*
 * Looks up a child by path and gives back null on failure, logging only when a root was given.
 */
#include "ui/SceneFind.h"

namespace zantho {

platform::GameObject* SceneFind::ObjectFind(const platform::GameObject* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  platform::GameObject* object = root->Find(path);
  if (object == nullptr) platform::Log::Error("ObjectFind() null == trans _Name=" + std::string(path));
  return object;
}

}  // namespace zantho

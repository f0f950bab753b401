/*
 * Searches the top objects in order; the first of several equal names wins.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace platform {

GameObject* Scene::FindRoot(std::string_view name) const {
  for (GameObject* root : m_Roots) {
    if (root->Name() == name) return root;
  }
  return nullptr;
}

}  // namespace platform

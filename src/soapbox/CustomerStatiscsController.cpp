/*
 * Names and hides the icons once, then shows them one at a time by index. Set runs the setup
 * itself, so it works before Start, and the flag keeps a later Start from hiding icons already
 * shown.
 */
#include "soapbox/CustomerStatiscsController.h"

#include "platform/widgets/Sprite.h"

#include <string>
#include <utility>

namespace zantho {

void CustomerStatiscsController::SetupStructure() {
  if (m_IsInitialized) return;
  m_IsInitialized = true;
  const auto& children = GetGameObject().Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    children[i]->SetName("Customer" + std::to_string(i));
    platform::Sprite* sprite = children[i]->GetComponent<platform::Sprite>();
    if (sprite != nullptr) sprite->SetEnabled(false);
    // Added even when null, so that an index stays the child's position: if child 1 has no sprite,
    // Set(2) still reaches child 2.
    m_Followers.emplace_back(sprite);
  }
}

void CustomerStatiscsController::Set(std::size_t index, std::string spriteName) {
  SetupStructure();
  if (index >= m_Followers.size()) return;
  platform::Sprite* sprite = m_Followers[index].Get();
  if (sprite == nullptr) return;
  sprite->SetSpriteName(std::move(spriteName));
  sprite->SetEnabled(true);
}

}  // namespace zantho

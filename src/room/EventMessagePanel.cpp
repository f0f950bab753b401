/*
 * Fills the panel before fading it in. Hiding switches off all children of the picture parent,
 * because ShowMessage only switches a picture on and does not remember which one.
 */
#include "room/EventMessagePanel.h"

#include "platform/core/GameObject.h"

#include <string>

namespace zantho {

void EventMessagePanel::ShowMessage(std::string_view title, std::string_view item) {
  UIs().SetLabel(CONST_TitleLabel, title);
  if (!item.empty()) {
    if (platform::GameObject* picture =
            GetGameObject().Find(std::string(CONST_ItemParentPath) + "/" + std::string(item)))
      picture->SetActive(true);
  }
  m_IsShowing = true;
  Show(true);
}

void EventMessagePanel::HideMessage() {
  Show(false);
  m_IsShowing = false;
  if (const platform::GameObject* parent = GetGameObject().Find(CONST_ItemParentPath)) {
    for (platform::GameObject* picture : parent->Children()) picture->SetActive(false);
  }
}

}  // namespace zantho

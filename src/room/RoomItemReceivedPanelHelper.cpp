/*
 * Drives the gift panel's cover, picture and title. SetupStructure looks the three up once and
 * keeps weak references, and the setters act through these, so a call made before the setup
 * changes nothing.
 */
#include "room/RoomItemReceivedPanelHelper.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

#include <string>

namespace zantho {

void RoomItemReceivedPanelHelper::SetupStructure() {
  PanelHelper::SetupStructure();
  const platform::GameObject& self = GetGameObject();
  m_Cover.Reset(self.Find(CONST_CoverPath));
  m_Item.Reset(platform::ComponentOn<platform::Sprite>(self.Find(CONST_ItemPath)));
  m_Title.Reset(platform::ComponentOn<platform::Label>(self.Find(CONST_TitlePath)));
}

void RoomItemReceivedPanelHelper::UpdateTitle(std::string_view text) {
  if (platform::Label* title = m_Title.Get()) title->SetText(std::string(text));
}

void RoomItemReceivedPanelHelper::SetItemSprite(std::string_view name) {
  if (platform::Sprite* item = m_Item.Get()) item->SetSpriteName(std::string(name));
}

void RoomItemReceivedPanelHelper::ShowCover(bool show) {
  if (platform::GameObject* cover = m_Cover.Get()) cover->SetActive(show);
}

platform::Button* RoomItemReceivedPanelHelper::CoverButton() const {
  // The button is looked up on the cover at each call rather than kept, so a caller must test the
  // result for null.
  return platform::ComponentOn<platform::Button>(m_Cover.Get());
}

}  // namespace zantho

/*
 * Turns a press on a skill row into a selection request to the room, and draws the row's selected
 * and dimmed states through widgets found on first use.
 */
#include "room/RoomSkillListUIHelper.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "room/RoomManager.h"

namespace zantho {

UiCollector& RoomSkillListUIHelper::UI() {
  // A null Obj() marks a collector that is not set up yet.
  if (m_UICollector.Obj() == nullptr) m_UICollector.SetupObj(&GetGameObject());
  return m_UICollector;
}

void RoomSkillListUIHelper::Press() {
  // The object's name serves as the skill key, so renaming the row object changes which skill it
  // selects.
  if (RoomManager* system = m_System.Get()) system->PressSkillList(GetGameObject().Name());
}

platform::Sprite* RoomSkillListUIHelper::Banner() {
  if (!m_Banner) m_Banner.Reset(GetGameObject().GetComponent<platform::Sprite>());
  return m_Banner.Get();
}

void RoomSkillListUIHelper::SwitchSelect(bool selected) {
  if (platform::Sprite* banner = Banner())
    banner->SetSpriteName(std::string(selected ? CONST_SelectSprite : CONST_UnSelectSprite));
}

void RoomSkillListUIHelper::EnableTextColor(bool enable) {
  const float alpha = enable ? CONST_TextEnableAlpha : CONST_TextDisableAlpha;
  for (const char* name : {"Title", "Description"}) {
    if (platform::Label* label = UI().GetFirstLabel(name)) label->SetAlpha(alpha);
  }
}

void RoomSkillListUIHelper::Methods(platform::MethodList& m) {
  m("Press", [this] { Press(); });
}

}  // namespace zantho

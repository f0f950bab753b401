/*
 * Represents one study row: Setup gives it the room and its key, Press sends that key back to the
 * room, and SwitchSelect changes the banner.
 */
#include "room/RoomStudyListUIHelper.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "room/RoomManager.h"
#include "ui/SceneFind.h"

namespace zantho {

void RoomStudyListUIHelper::Setup(RoomManager& system, std::string key) {
  m_System.Reset(&system);
  m_Key = std::move(key);
  // Called for its side effect: the row's widgets are indexed now, and later calls reuse that
  // index.
  UI();
}

void RoomStudyListUIHelper::Press() {
  // Without a room, before Setup for instance, a press does nothing.
  if (RoomManager* system = m_System.Get()) system->PressStudyItem(m_Key);
}

void RoomStudyListUIHelper::SwitchSelect(bool selected) {
  // The banner sits on a child object, hence the search by path; the weak reference spares
  // repeating it.
  if (!m_Banner)
    m_Banner.Reset(SceneFind::ComponentFind<platform::Sprite>(&GetGameObject(), CONST_RowBackgroundPath));
  if (platform::Sprite* banner = m_Banner.Get())
    banner->SetSpriteName(std::string(selected ? CONST_BannerSelected : CONST_Banner));
}

UiCollector& RoomStudyListUIHelper::UI() {
  // Rows are made at run time: the collector is set up on first use.
  if (m_UICollector.Obj() == nullptr) m_UICollector.SetupObj(&GetGameObject());
  return m_UICollector;
}

platform::Button* RoomStudyListUIHelper::GetButton() const {
  return GetGameObject().GetComponent<platform::Button>();
}

void RoomStudyListUIHelper::Fields(platform::FieldVisitor& v) { v("m_Key", m_Key); }

void RoomStudyListUIHelper::Methods(platform::MethodList& m) {
  m("Press", [this] { Press(); });
}

}  // namespace zantho

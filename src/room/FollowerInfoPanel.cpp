/*
 * Decides at each opening which customer kinds get a row, using the player's follower counts, then
 * lays out the grid and opens the panel through the shared room helpers. A row's index is the
 * kind's position in RoomManager::CustomerNameList, so the template's rows must follow that order.
 * Closing by the button goes through the room, not straight to Close.
 */
#include "room/FollowerInfoPanel.h"

#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"

namespace zantho {
namespace {

constexpr std::string_view CONST_NoFollowerKey = "Room.FollowerInfoPanel.NoFollower";
constexpr std::string_view CONST_DescriptionKey = "Room.FollowerInfoPanel.Description";

}  // namespace

void FollowerInfoPanel::Setup(RoomManager& room) {
  if (platform::Button* close = CloseButton())
    close->Clicked().Add(room, [&room] { room.TryCloseFollowerInfoPanel(); });
  room.AddClearRoomPanel(this);
}

// The name is the prefix plus the index, so kind 2 is looked up as "FollowerInfoItem2" under the
// grid.
platform::GameObject* FollowerInfoPanel::Row(int kindIndex) const {
  return GetGameObject().Find(std::string(CONST_RowPrefix) + std::to_string(kindIndex));
}

void FollowerInfoPanel::Open() {
  const ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  const bool showAll = ZanthoStaticData::GetIsWatchedAdvertisementThisTime();
  const auto& kinds = RoomManager::CustomerNameList();
  bool anyShown = false;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const bool shown = showAll || record.GetFollowerNumber(kinds[i]) >= 1;
    // A missing row is skipped, but its kind still counts towards the description below.
    if (platform::GameObject* row = Row(static_cast<int>(i))) row->SetActive(shown);
    anyShown = anyShown || shown;
  }
  // Rows were just switched on or off, so the layout has to be worked out again.
  if (platform::GameObject* grid = GetGameObject().Find(CONST_GridPath)) {
    if (platform::Grid* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
  }
  m_UIs.SetLabel(CONST_DescriptionLabel,
                 platform::Localization::Get(anyShown ? CONST_DescriptionKey : CONST_NoFollowerKey));
  OpenRoomPanel(*this, CloseButton());
}

void FollowerInfoPanel::Close() { CloseRoomPanel(*this, CloseButton()); }

}  // namespace zantho

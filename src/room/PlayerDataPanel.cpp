/*
 * Turns a player's record into chart ratios and bracketed numbers, and opens and closes the panel
 * that shows them. SetupStructure must run first: RefreshValues writes below the radar frame it
 * finds, and Open and TryHidePlayerDataPanel hand the same back button to the room's panel
 * helpers. AttributeRatios is static and needs only a record.
 */
#include "room/PlayerDataPanel.h"

#include "data/PlayerAttributes.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "progress/ZanthoPlayerData.h"
#include "room/RoomFind.h"
#include "room/RoomPanelOpening.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zantho {

void PlayerDataPanel::SetupStructure() {
  UiPanelHelper::SetupStructure();
  const platform::GameObject& self = GetGameObject();
  m_Back.Reset(RoomFind<platform::Button>(self, CONST_BackPath, "null == PlayerDataPanel/Back"));
  m_RadarFrame.Reset(
      RoomFind<platform::Widget>(self, CONST_RadarFramePath, "null == playerPanelDataBackground"));
}

void PlayerDataPanel::Methods(platform::MethodList& m) {
  UiPanelHelper::Methods(m);
  m("TryHidePlayerDataPanel", [this] { TryHidePlayerDataPanel(); });
}

std::vector<float> PlayerDataPanel::AttributeRatios(const ZanthoPlayerData& record) {
  // The scale starts at the level's limit and grows to the largest value: with a limit of 100, the
  // values 50 and 150 give 50/150 + 0.1 = 0.43 and 1.1. If the limit and all values are 0, the
  // division is skipped and each axis gets 0.1.
  float scale = record.GetCurrentLevelDataLimit();
  for (int k = 0; k < ZanthoPlayerData::Size; ++k) scale = std::max(scale, record.GetData(k));
  std::vector<float> ratios;
  for (int k = 0; k < ZanthoPlayerData::Size; ++k)
    ratios.push_back((scale > 0.0f ? record.GetData(k) / scale : 0.0f) + CONST_MinimumRatio);
  return ratios;
}

void PlayerDataPanel::RefreshValues(const ZanthoPlayerData& record) {
  const platform::Widget* frame = m_RadarFrame.Get();
  if (frame == nullptr) return;
  for (int k = 0; k < ZanthoPlayerData::Size; ++k) {
    const std::string name(EnumName(static_cast<ZanthoPlayerDataAttribute>(k)));
    const platform::GameObject* value = frame->GetGameObject().Find(name + "/Value");
    platform::Label* label = value != nullptr ? value->GetComponent<platform::Label>() : nullptr;
    // An attribute without its label is skipped; the others are still written.
    if (label == nullptr) continue;
    // Rounded down, so 12.9 shows as (12).
    label->SetText("(" + std::to_string(static_cast<int>(std::floor(record.GetData(k)))) + ")");
  }
}

void PlayerDataPanel::Open() { OpenRoomPanel(*this, m_Back.Get()); }

void PlayerDataPanel::TryHidePlayerDataPanel() { CloseRoomPanel(*this, m_Back.Get()); }

}  // namespace zantho

/*
 * Presents the result of one study purchase. Structure setup collects the row helpers,
 * ShowPurchase pairs them by position with the purchase's arrays and then opens the panel, and the
 * close button's method hands control to the room instead of closing the panel itself.
 */
#include "room/UpgradePanel.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "room/DataUpgradeItemHelper.h"
#include "room/RoomFind.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"

#include <cmath>
#include <string>

namespace zantho {

void UpgradePanel::Setup(RoomManager& system) { m_System.Reset(&system); }

void UpgradePanel::Methods(platform::MethodList& m) {
  UiPanelHelper::Methods(m);
  m("TryCloseUpgradePanelInfrontofStudyPanel", [this] {
    if (RoomManager* system = m_System.Get()) system->TryCloseUpgradePanelInfrontofStudyPanel();
  });
}

void UpgradePanel::SetupStructure() {
  UiPanelHelper::SetupStructure();
  const platform::GameObject& self = GetGameObject();
  m_Close.Reset(
      RoomFind<platform::Button>(self, CONST_ClosePath, "null == UpgradePanel/ConfirmRegion/CloseButton"));
  m_Total.Reset(RoomFind<platform::Label>(self, CONST_TotalPath, "null == dataValueTrans"));
  // Without clearing, a second setup would append the same rows again and shift the pairing with
  // attributes.
  m_UpgradePanelDataVecs.clear();
  if (const platform::GameObject* grid = RoomFindObject(self, CONST_RowsPath, "null == studyItemGridTrans")) {
    for (const platform::GameObject* child : grid->Children()) {
      // Children without the helper take no index, so the order of the remaining ones must match
      // the attribute order.
      if (DataUpgradeItemHelper* row = child->GetComponent<DataUpgradeItemHelper>())
        m_UpgradePanelDataVecs.emplace_back(row);
    }
  }
}

void UpgradePanel::ShowPurchase(const StudyPurchase& purchase) {
  // The total the player now has: the stored values, each at most 999.
  float total = 0.0f;
  for (const float value : purchase.After) total += value;
  // Stops at the shorter of the two lists, so extra rows keep their earlier content.
  for (std::size_t k = 0; k < m_UpgradePanelDataVecs.size() && k < purchase.Gains.size(); ++k) {
    DataUpgradeItemHelper* row = m_UpgradePanelDataVecs[k].Get();
    if (row == nullptr) continue;
    row->SetUpgrade(purchase.Gains[k]);
    row->StartAnimationNumber(static_cast<int>(std::floor(purchase.Before[k])),
                              static_cast<int>(std::floor(purchase.After[k])));
    if (purchase.Gains[k] > 0) row->StartPlayVibration();
  }
  if (platform::Label* label = m_Total.Get())
    label->SetText(std::to_string(static_cast<int>(std::floor(total))));
  OpenRoomPanel(*this, m_Close.Get());
}

void UpgradePanel::Close() { CloseRoomPanel(*this, m_Close.Get()); }

}  // namespace zantho

// The room's study area: the study table's index, the stock refill after a session, and the
// controls of the study, upgrade and player data panels, each a thin call into its panel.

#include "data/ZanthoStaticData.h"
#include "data/ZanthoStudySetting.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/widgets/Panel.h"
#include "platform/world/Camera.h"
#include "progress/ZanthoPlayerData.h"
#include "room/PlayerDataMeshGenerator.h"
#include "room/PlayerDataPanel.h"
#include "room/PlayerDataPopUpPanel.h"
#include "room/PlayerDataShowDataDescription.h"
#include "room/RoomFind.h"
#include "room/RoomManager.h"
#include "room/StudyPanel.h"
#include "room/StudyStock.h"
#include "room/UpgradePanel.h"

namespace zantho {

namespace {
// Runs the room's study side: it finds the study, upgrade and player data panels, indexes the
// study table and refills the stock. FindStudyObjects fills the panel handles the commands rely
// on, and a command whose panel is missing does nothing. The study panel and the player data panel
// share one radar mesh generator, which is cleared and drawn over a panel just before that panel
// opens. A confirmed purchase travels from the study panel to the upgrade panel as a value.
constexpr std::string_view CONST_MeshParentPath = "PlayerDataMeshParent";
}  // namespace

void RoomManager::StudyMethods(platform::MethodList& m) {
  m("TryShowStudyPanel", [this] { TryShowStudyPanel(); });
  m("TryHideStudyPanel", [this] { TryHideStudyPanel(); });
  m("PressStudyItem", [this](std::string_view index) { PressStudyItem(index); });
  m("TryConfirmBuyStudyItem", [this] { TryConfirmBuyStudyItem(); });
  m("TryCloseUpgradePanelInfrontofStudyPanel", [this] { TryCloseUpgradePanelInfrontofStudyPanel(); });
  m("TryShowPlayerDataPanel", [this] { TryShowPlayerDataPanel(); });
  m("CloseDataDescription", [this] { CloseDataDescription(); });
}

void RoomManager::FindStudyObjects() {
  const platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) return;
  // The mesh generator hangs below the player data camera, not below the UI root. It is looked up
  // first because the study panel's Setup takes it as an argument; without the camera the handle
  // is not touched.
  if (const platform::Camera* camera = m_PlayerDataCamera.Get()) {
    m_PlayerDataMeshGenerator.Reset(RoomFind<PlayerDataMeshGenerator>(
        camera->GetGameObject(), CONST_MeshParentPath, "null == PlayerDataMeshParent"));
  }
  m_StudyPanel.Reset(RoomFind<StudyPanel>(*root, "StudyPanel", "null == studyPanelTrans"));
  m_UpgradePanel.Reset(RoomFind<UpgradePanel>(*root, "UpgradePanel", "null == upgradePanel"));
  m_PlayerDataPanel.Reset(RoomFind<PlayerDataPanel>(*root, "PlayerDataPanel", "null == playerDataTrans"));
  m_PlayerDataPopUpPanel.Reset(
      RoomFind<PlayerDataPopUpPanel>(*root, "PlayerDataPopUpPanel", "null == playerDataPopUpTrans"));
  if (StudyPanel* study = m_StudyPanel.Get()) study->Setup(*this, m_PlayerDataMeshGenerator.Get());
  if (UpgradePanel* upgrade = m_UpgradePanel.Get()) upgrade->Setup(*this);
  if (PlayerDataPopUpPanel* popUp = m_PlayerDataPopUpPanel.Get()) popUp->Setup(*this);
  if (PlayerDataPanel* playerData = m_PlayerDataPanel.Get()) {
    // The attribute entries sit below the player data panel and need the controller themselves, so
    // that they can reach ShowDataDescription and CloseDataDescription.
    for (PlayerDataShowDataDescription* attribute :
         playerData->GetGameObject().GetComponentsInChildren<PlayerDataShowDataDescription>(true))
      attribute->SetSystem(*this);
  }
  AddClearRoomPanel(m_StudyPanel.Get());
  AddClearRoomPanel(m_UpgradePanel.Get());
  AddClearRoomPanel(m_PlayerDataPanel.Get());
  AddClearRoomPanel(m_PlayerDataPopUpPanel.Get());
}

void RoomManager::InitializeStudySetting() {
  // Emptied before the load, so after a failed load StudyIndex finds no key instead of positions
  // from an earlier table.
  m_StudyIndexMap.clear();
  if (!ZanthoStudySetting::InitializeStudySetting()) {
    platform::Log::Error("RoomManager::InitializeStudySetting() load fail");
    return;
  }
  const auto& table = ZanthoStaticData::m_StudySetting;
  // The map goes from a key to its row position. emplace keeps the first entry for a repeated key:
  // rows a, b, a give a = 0 and b = 1.
  for (std::size_t i = 0; i < table.size(); ++i)
    m_StudyIndexMap.emplace(table[i].StudyKey, static_cast<int>(i));
}

// An unknown key gives nullopt, which callers must keep apart from 0, the valid index of the first
// row.
std::optional<int> RoomManager::StudyIndex(std::string_view key) const {
  const auto found = m_StudyIndexMap.find(key);
  if (found == m_StudyIndexMap.end()) return std::nullopt;
  return found->second;
}

void RoomManager::CheckAndInitializeStudyAmount() {
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  // Refilling needs both a visit to the soap box and a record that StudyStock reports as due.
  if (!record.VisitedSoapBox || !StudyStock::NeedsRefill(record)) return;
  // Without a table a refill would only empty the stock: keep what the player has.
  if (ZanthoStaticData::m_StudySetting.empty()) {
    platform::Log::Warning("CheckAndInitializeStudyAmount() no study table: the stock is kept");
    return;
  }
  StudyStock::Refill(record, ZanthoStaticData::m_StudySetting);
}

// The camera is looked for on the UI root object itself; the result is null when either is absent.
platform::Camera* RoomManager::UICamera() const {
  const platform::GameObject* root = m_UIRoot.Get();
  return root != nullptr ? root->GetComponent<platform::Camera>() : nullptr;
}

void RoomManager::TryShowStudyPanel() {
  StudyPanel* panel = m_StudyPanel.Get();
  if (panel == nullptr) return;
  // The radar is optional here: without it the panel still opens. The mesh is cleared and placed
  // before Open, so the panel does not appear with the previous drawing.
  if (PlayerDataMeshGenerator* radar = m_PlayerDataMeshGenerator.Get()) {
    radar->ClearMesh();
    radar->DrawOver(panel->Panel(), UICamera(), panel->RadarFrame());
  }
  panel->Open();
}

void RoomManager::TryHideStudyPanel() {
  if (StudyPanel* panel = m_StudyPanel.Get()) panel->Close();
}

void RoomManager::PressStudyItem(std::string_view index) {
  if (StudyPanel* panel = m_StudyPanel.Get()) panel->PressStudyItem(index);
}

void RoomManager::TryConfirmBuyStudyItem() {
  StudyPanel* panel = m_StudyPanel.Get();
  if (panel == nullptr) return;
  // An empty result means that no purchase came about, and the upgrade panel is then left alone.
  const std::optional<StudyPurchase> purchase = panel->TryConfirmBuyStudyItem();
  if (!purchase) return;
  if (UpgradePanel* upgrade = m_UpgradePanel.Get()) upgrade->ShowPurchase(*purchase);
}

void RoomManager::TryCloseUpgradePanelInfrontofStudyPanel() {
  // Puts the study panel back to full opacity as the upgrade panel in front of it closes.
  if (StudyPanel* panel = m_StudyPanel.Get()) panel->SetPanelAlpha(1.0f);
  if (UpgradePanel* upgrade = m_UpgradePanel.Get()) upgrade->Close();
}

void RoomManager::TryShowPlayerDataPanel() {
  PlayerDataMeshGenerator* radar = m_PlayerDataMeshGenerator.Get();
  PlayerDataPanel* panel = m_PlayerDataPanel.Get();
  // Here the radar is required, unlike in TryShowStudyPanel: without it the panel does not open.
  if (radar == nullptr || panel == nullptr) return;
  const ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  panel->RefreshValues(record);
  // The order matters: the ratios must be set before GenerateFansMesh builds from them, and the
  // old mesh has to go before the new one is made.
  radar->SetRatios(PlayerDataPanel::AttributeRatios(record));
  radar->ClearMesh();
  radar->GenerateFansMesh();
  radar->DrawOver(panel->Panel(), UICamera(), panel->RadarFrame());
  panel->Open();
}

void RoomManager::ShowDataDescription(std::string_view key, PlayerDataShowDataDescription* source) {
  if (PlayerDataPopUpPanel* popUp = m_PlayerDataPopUpPanel.Get()) popUp->ShowDataDescription(key, source);
}

void RoomManager::CloseDataDescription() {
  if (PlayerDataPopUpPanel* popUp = m_PlayerDataPopUpPanel.Get()) popUp->CloseDataDescription();
}

}  // namespace zantho

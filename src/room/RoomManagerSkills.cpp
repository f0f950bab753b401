// The controller's skill operations: thin forwarders to the skill panel, the checks over
// the registry's skill table and player record, and the bookshelf.

#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "progress/ZanthoPlayerData.h"
#include "room/RoomBookShelf.h"
#include "room/RoomFind.h"
#include "room/RoomManager.h"
#include "room/RoomSkillRules.h"
#include "room/SkillPanel.h"

namespace zantho {

// Links the room controller to the skill panel and answers questions about skill rules. The
// commands registered here by name go to the panel through m_SkillPanel, so SetupSkillPanel has to
// run before they have an effect. The checks and key lists take another way: they hand the shared
// skill table and the player record to RoomSkillRules and store no result here, so an answer
// reflects the data at the moment of the call. The bookshelf is filled from two counts taken from
// that same data.
void RoomManager::SkillsMethods(platform::MethodList& m) {
  m("TryShowSkillPanel", [this] { TryShowSkillPanel(); });
  m("TryHideSkillPanel", [this] { TryHideSkillPanel(); });
  m("PressSkillList", [this](std::string_view key) { PressSkillList(key); });
  m("TryLearnSkill", [this] { TryLearnSkill(); });
  m("TryEquipSkill", [this] { TryEquipSkill(); });
  m("TryUnEquipSkill", [this] { TryUnEquipSkill(); });
}

// When the UI root or the panel is missing, the method returns early and leaves m_SkillPanel as it
// was. The panel gets its link back to the controller before the handle is set.
void RoomManager::SetupSkillPanel() {
  platform::GameObject* root = m_UIRoot.Get();
  SkillPanel* panel =
      root != nullptr ? RoomFind<SkillPanel>(*root, "SkillPanel", "null == skillPanelTrans") : nullptr;
  if (panel == nullptr) return;
  panel->SetSystem(this);
  m_SkillPanel.Reset(panel);
  AddClearRoomPanel(panel);
}

// The handle is read again on each call, so without a panel the command quietly does nothing. The
// forwarders that follow keep to the same pattern.
void RoomManager::TryShowSkillPanel() {
  if (SkillPanel* panel = m_SkillPanel.Get()) panel->TryShowSkillPanel();
}

void RoomManager::TryHideSkillPanel() {
  if (SkillPanel* panel = m_SkillPanel.Get()) panel->TryHideSkillPanel();
}

void RoomManager::PressSkillList(std::string_view key) {
  if (SkillPanel* panel = m_SkillPanel.Get()) panel->PressSkillList(key);
}

void RoomManager::TryLearnSkill() {
  if (SkillPanel* panel = m_SkillPanel.Get()) panel->TryLearnSkill();
}

void RoomManager::TryEquipSkill() {
  if (SkillPanel* panel = m_SkillPanel.Get()) panel->TryEquipSkill();
}

void RoomManager::TryUnEquipSkill() {
  if (SkillPanel* panel = m_SkillPanel.Get()) panel->TryUnEquipSkill();
}

void RoomManager::RefreshTopFollowerCondition() {
  if (SkillPanel* panel = m_SkillPanel.Get()) panel->RefreshTopFollowerCondition();
}

bool RoomManager::CheckIfAbleToShownSkill(std::string_view key) const {
  return RoomSkillRules::CheckIfAbleToShownSkill(key, ZanthoStaticData::m_SkillSetting,
                                                 ZanthoStaticData::PlayerData(), CustomerNameList());
}

bool RoomManager::CheckIfAbleToLearnSkill(std::string_view key) const {
  return RoomSkillRules::CheckIfAbleToLearnSkill(key, ZanthoStaticData::m_SkillSetting,
                                                 ZanthoStaticData::PlayerData(), CustomerNameList());
}

// Unlike the show, learn and use checks, this one passes no customer names: the skill table and
// the player record decide alone.
bool RoomManager::CheckIfAbleToEquipSkill(std::string_view key) const {
  return RoomSkillRules::CheckIfAbleToEquipSkill(key, ZanthoStaticData::m_SkillSetting,
                                                 ZanthoStaticData::PlayerData());
}

bool RoomManager::CheckIfAbleToUseSkill(std::string_view key) const {
  return RoomSkillRules::CheckIfAbleToUseSkill(key, ZanthoStaticData::m_SkillSetting,
                                               ZanthoStaticData::PlayerData(), CustomerNameList());
}

std::vector<std::string> RoomManager::CollectShownSkillKeys() const {
  return RoomSkillRules::CollectShownSkillKeys(ZanthoStaticData::m_SkillSetting,
                                               ZanthoStaticData::PlayerData(), CustomerNameList());
}

// Works from the player record without the skill table, so a caller that needs a skill's row has
// to look the key up itself.
std::vector<std::string> RoomManager::CollectEquipableSkillKeys() const {
  return RoomSkillRules::CollectEquipableSkillKeys(ZanthoStaticData::PlayerData());
}

void RoomManager::InitializeRoomBookShelf() {
  const platform::GameObject* root = m_UIRoot.Get();
  // The shelf stays unfilled until the tutorial is passed.
  if (root == nullptr || !m_HasPassedTutoria) return;
  // Passes the learned count first and the table size second: 3 learned skills in a table of 12
  // give 3 and 12.
  RoomBookShelf::Fill(*root, ZanthoStaticData::PlayerData().HaveLearnedSkills.size(),
                      ZanthoStaticData::m_SkillSetting.size());
}

}  // namespace zantho

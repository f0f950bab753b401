/*
 * Lists the skills a player may see and lets the selected one be learned for followers, equipped
 * or unequipped. SetupStructure has to run first, since it finds the grid and blocks that the
 * other methods fill. TryShowSkillPanel recounts followers and refreshes the rows before opening.
 * PressSkillList stores the selected key, and TryLearnSkill, TryEquipSkill and TryUnEquipSkill act
 * on that key. When one of these succeeds it changes the player record, redraws list and
 * selection, and saves.
 */
#include "room/SkillPanel.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "progress/LoadPlayerData.h"
#include "progress/PlayerDataAchievement.h"
#include "progress/ZanthoPlayerData.h"
#include "room/RoomFind.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"
#include "room/RoomSkillListUIHelper.h"
#include "room/RoomSkillRules.h"
#include "ui/ReplacePlaceholder.h"

namespace zantho {
namespace {

using platform::Localization;

const ZanthoSkillTable& Table() { return ZanthoStaticData::m_SkillSetting; }
// Hands out a modifiable reference to the shared record, so changes made through it are seen by
// the next rule check without being copied back.
ZanthoPlayerData& Player() { return ZanthoStaticData::PlayerData(); }
const std::vector<std::string>& Kinds() { return RoomManager::CustomerNameList(); }

// An object that was not found, or no longer exists, is skipped, so callers need no null checks of
// their own.
void SetActive(const platform::Weak<platform::GameObject>& object, bool active) {
  if (platform::GameObject* target = object.Get()) target->SetActive(active);
}

// Switches the whole object that carries the sprite, not just the drawing of the sprite.
void SetSpriteObjectActive(const UiCollector& ui, std::string_view sprite, bool active) {
  if (platform::Sprite* found = ui.GetSprite(sprite)) found->GetGameObject().SetActive(active);
}

}  // namespace

void SkillPanel::Fields(platform::FieldVisitor& v) {
  PanelHelper::Fields(v);
  v("m_SkillRowTemplate", m_SkillRowTemplate);
}

void SkillPanel::Methods(platform::MethodList& m) {
  PanelHelper::Methods(m);
  m("TryHideSkillPanel", [this] { TryHideSkillPanel(); });
  m("TryLearnSkill", [this] { TryLearnSkill(); });
  m("TryEquipSkill", [this] { TryEquipSkill(); });
  m("TryUnEquipSkill", [this] { TryUnEquipSkill(); });
  m("TryGoToConsult", [this] { TryGoToConsult(); });
}

void SkillPanel::SetupStructure() {
  PanelHelper::SetupStructure();
  // A missing back button is logged but does not stop the setup.
  if (CloseButton() == nullptr) platform::Log::Error("null == SkillPanel/Back");
  RoomFindObject(GetGameObject(), CONST_ScrollViewPath, "null == scrollViewTrans");
  m_GridObject.Reset(RoomFindObject(GetGameObject(), CONST_GridPath, "null == gridTrans"));
  m_Grid.Reset(m_GridObject ? m_GridObject->GetComponent<platform::Grid>() : nullptr);
  m_EmptyString.Reset(RoomFindObject(GetGameObject(), CONST_EmptyStringPath, "null == skillListEmptyString"));
  // Indexed before the blocks below are hidden: the collector only sees what is active.
  if (platform::GameObject* requirement =
          RoomFindObject(GetGameObject(), CONST_RequirementPath, "null == requirementTrans"))
    m_Requirement.SetupObj(requirement);
  m_DisplayItemParent.Reset(
      RoomFindObject(GetGameObject(), CONST_DisplayItemParentPath, "null == displayItemParentTrans"));
  // These four are looked up without an error text, so a layout lacking one of them is not
  // reported here; SetActive then passes over it.
  m_Conditions.Reset(GetGameObject().Find(CONST_ConditionsPath));
  m_ConditionsEither.Reset(GetGameObject().Find(CONST_ConditionsEitherPath));
  m_LearnButton.Reset(GetGameObject().Find(CONST_LearnButtonPath));
  m_GoToConsult.Reset(GetGameObject().Find(CONST_GoToConsultPath));
  if (platform::GameObject* playerData =
          RoomFindObject(GetGameObject(), CONST_PlayerDataPath, "null == playerDataTrans"))
    m_PlayerData.SetupObj(playerData);

  // Starting state: the empty-list text waits for RefreshSkillList to find nothing to show, and
  // the detail block and its buttons wait for PressSkillList.
  SetActive(m_EmptyString, false);
  SetActive(m_DisplayItemParent, false);
  SetActive(m_LearnButton, false);
  SetActive(m_GoToConsult, false);
}

// Counts and rows are refreshed before the panel opens, so it shows what the player record holds
// now.
void SkillPanel::TryShowSkillPanel() {
  RefreshTopFollowerCondition();
  RefreshSkillList();
  OpenRoomPanel(*this, CloseButton());
}

// Must pass the same button that TryShowSkillPanel pushed, since closing removes that specific
// button from the close-button stack.
void SkillPanel::TryHideSkillPanel() { CloseRoomPanel(*this, CloseButton()); }

void SkillPanel::RefreshTopFollowerCondition() {
  const std::vector<std::string>& kinds = Kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // The position in the kind list forms the label name: the third kind goes to the prefix
    // followed by "2". Reordering the kinds therefore moves the numbers to other labels.
    m_PlayerData.SetLabel(std::string(CONST_ConditionNumberPrefix) + std::to_string(i),
                          std::to_string(RoomSkillRules::FollowerCount(Player(), kinds[i])));
  }
}

// Gives nullptr both for a key that never had a row and for one whose row object is gone;
// RefreshSkillList makes a new row in either case.
RoomSkillListUIHelper* SkillPanel::Row(std::string_view key) const {
  const auto found = m_SkillList.find(key);
  return found != m_SkillList.end() ? found->second.Get() : nullptr;
}

RoomSkillListUIHelper* SkillPanel::MakeRow(const std::string& key) {
  platform::GameObject* object = platform::GameObject::Instantiate(m_SkillRowTemplate, m_GridObject.Get());
  if (object == nullptr) return nullptr;
  // The name is functional: the row's Press sends its object name as the skill key.
  object->SetName(key);
  RoomSkillListUIHelper* row = object->GetComponent<RoomSkillListUIHelper>();
  if (row == nullptr) {
    platform::Log::Error("RefreshSkillList() the row template has no RoomSkillListUIHelper: " +
                         m_SkillRowTemplate);
    // Without the helper the object could be neither filled nor tracked in m_SkillList, so it is
    // removed instead of staying in the grid.
    platform::GameObject::Destroy(*object);
    return nullptr;
  }
  row->SetSystem(m_System.Get());
  m_SkillList[key].Reset(row);
  return row;
}

void SkillPanel::RefreshSkillList() {
  if (!m_GridObject) return;
  const std::vector<std::string> shown = RoomSkillRules::CollectShownSkillKeys(Table(), Player(), Kinds());
  // Rows are hidden and reused, not destroyed. Hiding all of them first means a skill that may no
  // longer be shown drops out without a separate comparison of old and new keys.
  for (const auto& [key, row] : m_SkillList) {
    if (row) row->GetGameObject().SetActive(false);
  }
  // More rows than this do not fit, so only then may the list be dragged.
  const bool draggable = shown.size() > static_cast<std::size_t>(ZanthoConstant::CONST_RoomSkillListMaxItem);
  std::size_t place = 0;
  for (const std::string& key : shown) {
    RoomSkillListUIHelper* row = Row(key);
    if (row == nullptr) row = MakeRow(key);
    if (row == nullptr) continue;
    // The result of find needs no check, because the shown keys were collected from this same
    // table.
    const ZanthoSkillSetting& skill = Table().find(key)->second;
    platform::GameObject& object = row->GetGameObject();
    object.SetActive(true);
    // The index advances only when a row exists, so a row that could not be made leaves no gap and
    // the visible rows keep table order.
    object.SetSiblingIndex(place++);
    row->UI().SetLabel("Title", Localization::Get(skill.DisplayName));
    row->UI().SetLabel("Description", Localization::Get(skill.Description));
    row->UI().SetSpriteName("Icon", "Skills/" + key);
    // The key is known to be in the table, so here the equip check comes down to whether the skill
    // is learned.
    row->EnableTextColor(RoomSkillRules::CheckIfAbleToEquipSkill(key, Table(), Player()));
    if (platform::Sprite* equipment = row->UI().GetSprite("Equipment"))
      equipment->SetEnabled(key == Player().EquippedSkillKey);
    row->SwitchSelect(key == m_SelectSkillKey);
    if (auto* drag = object.GetComponent<platform::DragScrollView>()) drag->SetEnabled(draggable);
  }
  SetActive(m_EmptyString, shown.empty());
  // Runs after rows have been activated and ordered, so the layout works from the final set.
  if (platform::Grid* grid = m_Grid.Get()) grid->Reposition();
}

void SkillPanel::PressSkillList(std::string_view key) {
  const auto found = Table().find(key);
  RoomSkillListUIHelper* row = Row(key);
  // Leaving before anything is changed keeps the earlier selection intact when the key is unknown
  // or has no row.
  if (found == Table().end() || row == nullptr) return;
  // The old row is cleared before the new one is marked; in the other order, pressing the selected
  // row again would leave it unmarked.
  if (RoomSkillListUIHelper* previous = Row(m_SelectSkillKey)) previous->SwitchSelect(false);
  // The Try methods pass m_SelectSkillKey itself, so key may view the very string being replaced.
  // A separate copy is built first, and from here on m_SelectSkillKey is used because key may no
  // longer be valid.
  m_SelectSkillKey = std::string(key);
  row->SwitchSelect(true);
  ShowRequirement(found->second);
  ShowButtons(m_SelectSkillKey);
  SetActive(m_DisplayItemParent, true);
}

void SkillPanel::ShowRequirement(const ZanthoSkillSetting& skill) {
  const bool either = skill.EitherCondition != 0;
  SetActive(m_Conditions, !either);
  SetActive(m_ConditionsEither, either);
  // One verdict colours all the numbers. When the skill as a whole is not met, a kind that has
  // enough followers still gets the unmet colour.
  const std::string prefix(skill.CheckIsAbleToActiveSkill(Player(), Kinds()) ? CONST_RequirementMetColor
                                                                             : CONST_RequirementUnmetColor);
  if (either) {
    m_Requirement.SetLabel(CONST_ConditionNumberEither, prefix + std::to_string(skill.EitherCondition));
    return;
  }
  const std::vector<std::string>& kinds = Kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto condition = skill.Conditions.find(kinds[i]);
    // A kind without a condition is written as 0, which also overwrites the number left by the
    // previously selected skill.
    const int required = condition != skill.Conditions.end() ? condition->second : 0;
    m_Requirement.SetLabel(std::string(CONST_ConditionNumberPrefix) + std::to_string(i),
                           prefix + std::to_string(required));
  }
}

void SkillPanel::ShowButtons(const std::string& key) {
  // Relies on the caller having checked that the key is in the table, as PressSkillList does.
  const ZanthoSkillSetting& skill = Table().find(key)->second;
  const bool learned = RoomSkillRules::IsLearned(key, Player());
  const bool equipped = key == Player().EquippedSkillKey;
  const bool learnable = RoomSkillRules::CheckIfAbleToLearnSkill(key, Table(), Player(), Kinds());
  // With no room set the answer is false, so the way to consultation stays hidden.
  const bool consultAllowed = m_System && m_System->IsGoToConsultInSkillPanelOpenedByTutorial();

  SetSpriteObjectActive(m_Requirement, CONST_UnEquipButton, equipped);
  // At most one of equip, learn and consult shows: equip needs a learned skill, learn an unlearned
  // but affordable one, and consult one that is neither. Unequip depends only on the equipped key.
  SetSpriteObjectActive(m_Requirement, CONST_EquipButton, learned && !equipped);
  SetActive(m_LearnButton, learnable && !learned);
  SetActive(m_GoToConsult, !learned && !learnable && consultAllowed);

  const std::string name = Localization::Get(skill.DisplayName);
  if (learned) {
    m_Requirement.SetLabel("TitleText", Localization::Get("Room.SkillConsume"));
    m_Requirement.SetLabel(
        "Description", ReplacePlaceholder(Localization::Get("Room.SkillEquipmentQuestion"), "(skill)", name));
    return;
  }
  m_Requirement.SetLabel("TitleText", Localization::Get("Room.Requirement"));
  m_Requirement.SetLabel("Description",
                         learnable ? ReplacePlaceholder(Localization::Get("Room.LearnSkill"), "(skill)", name)
                                   : Localization::Get("Room.FollowerNotEnough"));
}

void SkillPanel::TryLearnSkill() {
  if (m_SelectSkillKey.empty()) {
    platform::Log::Warning("empty m_SelectSkillKey");
    return;
  }
  // Checked before payment, so a repeated press cannot charge followers twice for the same skill.
  if (RoomSkillRules::IsLearned(m_SelectSkillKey, Player())) {
    platform::Log::Warning("don't learn twice");
    return;
  }
  const auto found = Table().find(m_SelectSkillKey);
  // A refused payment has taken nothing, so leaving here keeps the record as it was.
  if (found == Table().end() || !RoomSkillRules::PayForSkill(found->second, Player(), Kinds())) return;
  Player().HaveLearnedSkills.push_back(m_SelectSkillKey);
  Player().m_PlayerDataAchievement.IncrementSpecifiedValue(PlayerDataAchievement::SkillLearnTimes,
                                                           CONST_SkillLearnAchievementPoints);
  // Payment lowers the follower counts, which can also change which other skills are shown, so the
  // counts and the list are both redrawn.
  RefreshTopFollowerCondition();
  RefreshSkillList();
  // Selecting the same key again swaps the learn button for the equip button and updates the
  // texts.
  PressSkillList(m_SelectSkillKey);
  if (RoomManager* system = m_System.Get()) system->PlaySuccessSound();
  // Saved last, so the payment, the learned skill and the achievement points are stored together.
  LoadPlayerData::Save();
}

void SkillPanel::TryEquipSkill() {
  if (m_SelectSkillKey.empty()) {
    platform::Log::Warning("empty m_SelectSkillKey");
    return;
  }
  if (!RoomSkillRules::CheckIfAbleToEquipSkill(m_SelectSkillKey, Table(), Player())) {
    platform::Log::Warning("unable to equip " + m_SelectSkillKey);
    return;
  }
  if (Player().EquippedSkillKey == m_SelectSkillKey) {
    platform::Log::Warning("already equipped " + m_SelectSkillKey);
    return;
  }
  // There is a single slot, so this assignment also takes off whichever skill was equipped before.
  Player().EquippedSkillKey = m_SelectSkillKey;
  RefreshSkillList();
  PressSkillList(m_SelectSkillKey);
  // Stored at once: a game closed before the next save point keeps the choice.
  LoadPlayerData::Save();
}

void SkillPanel::TryUnEquipSkill() {
  if (m_SelectSkillKey.empty()) {
    platform::Log::Warning("empty m_SelectSkillKey");
    return;
  }
  if (Player().EquippedSkillKey.empty()) {
    platform::Log::Warning("nothing to unequip");
    return;
  }
  // Only the selected skill can be taken off; with another one equipped, the player has to select
  // that row first.
  if (Player().EquippedSkillKey != m_SelectSkillKey) {
    platform::Log::Warning("not contains " + m_SelectSkillKey);
    return;
  }
  // An empty key stands for nothing equipped, the same state the check above tests for.
  Player().EquippedSkillKey.clear();
  // The refresh removes the equipment mark from the row, and the reselection after it brings back
  // the equip button.
  RefreshSkillList();
  PressSkillList(m_SelectSkillKey);
  // Stored at once: a game closed before the next save point keeps the choice.
  LoadPlayerData::Save();
}

void SkillPanel::TryGoToConsult() {
  if (RoomManager* system = m_System.Get()) system->TryGoToConsult();
}

}  // namespace zantho

#pragma once
// The skill panel: the list of skills the player may see, the requirement of the selected
// one with its learn, equip and unequip buttons, and the strip of follower counts. The
// controller (RoomManager) forwards its skill operations here; the rows call it back.

#include "platform/core/Object.h"
#include "ui/UiCollector.h"
#include "ui/UiPanelHelper.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
class Grid;
}  // namespace platform

namespace zantho {

class RoomManager;
class RoomSkillListUIHelper;
struct ZanthoSkillSetting;

class SkillPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_BackPath = "Back";
  static constexpr std::string_view CONST_ScrollViewPath = "SkillListRegion/SkillListScrollList";
  static constexpr std::string_view CONST_GridPath = "SkillListRegion/SkillListScrollList/SkillListGrid";
  static constexpr std::string_view CONST_EmptyStringPath = "SkillListRegion/SkillListEmptyString";
  static constexpr std::string_view CONST_RequirementPath = "RequirementRegion";
  static constexpr std::string_view CONST_DisplayItemParentPath = "RequirementRegion/DisplayItemParent";
  static constexpr std::string_view CONST_ConditionsPath = "RequirementRegion/DisplayItemParent/Conditions";
  static constexpr std::string_view CONST_ConditionsEitherPath =
      "RequirementRegion/DisplayItemParent/ConditionsEitherPanel";
  static constexpr std::string_view CONST_LearnButtonPath =
      "RequirementRegion/DisplayItemParent/LearnEquiplButton";
  static constexpr std::string_view CONST_GoToConsultPath = "CoverBG/GoToConsultInSkillPanel";
  static constexpr std::string_view CONST_PlayerDataPath = "PlayerData";
  static constexpr std::string_view CONST_ConditionNumberPrefix = "ConditionNumber";
  static constexpr std::string_view CONST_ConditionNumberEither = "ConditionNumberEither";
  static constexpr std::string_view CONST_UnEquipButton = "SkillCancelButton";
  static constexpr std::string_view CONST_EquipButton = "SkillEquiplButton";
  static constexpr std::string_view CONST_RequirementMetColor = "[00FF00]";
  static constexpr std::string_view CONST_RequirementUnmetColor = "[FF0000]";
  // Each learned skill counts this much towards the achievement.
  static constexpr int CONST_SkillLearnAchievementPoints = 10;

  // The controller, set when it finds the panel; rows are given it as they are made.
  void SetSystem(RoomManager* system) { m_System.Reset(system); }

  void TryShowSkillPanel();
  void TryHideSkillPanel();
  void RefreshTopFollowerCondition();
  void RefreshSkillList();
  void PressSkillList(std::string_view key);
  void TryLearnSkill();
  void TryEquipSkill();
  void TryUnEquipSkill();
  // The shortcut to the consultation: the controller's own operation.
  void TryGoToConsult();

  const std::string& SelectSkillKey() const { return m_SelectSkillKey; }
  // The row of a key, whether shown or not; null when none was made.
  RoomSkillListUIHelper* Row(std::string_view key) const;

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void SetupStructure() override;

 private:
  RoomSkillListUIHelper* MakeRow(const std::string& key);
  void ShowRequirement(const ZanthoSkillSetting& skill);
  void ShowButtons(const std::string& key);

  std::string m_SkillRowTemplate;  // the row template, set in the scene

  platform::Weak<RoomManager> m_System;  // the controller
  std::string m_SelectSkillKey;
  std::map<std::string, platform::Weak<RoomSkillListUIHelper>, std::less<>> m_SkillList;
  platform::Weak<platform::GameObject> m_GridObject;
  platform::Weak<platform::Grid> m_Grid;
  platform::Weak<platform::GameObject> m_EmptyString;
  platform::Weak<platform::GameObject> m_DisplayItemParent;
  platform::Weak<platform::GameObject> m_Conditions;
  platform::Weak<platform::GameObject> m_ConditionsEither;
  platform::Weak<platform::GameObject> m_LearnButton;
  platform::Weak<platform::GameObject> m_GoToConsult;
  UiCollector m_Requirement;
  UiCollector m_PlayerData;
};

}  // namespace zantho

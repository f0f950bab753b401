#pragma once
// The controller of the scene "Room", the player's home between sessions. It owns the
// start order, the money display, the message queue, the toast and the sounds; each panel
// is its own behaviour (found by path when the scene starts) that the controller calls.
//
// The definitions are split by concern:
//   RoomManager.cpp   scene start, the frame step, the shared operations
//   RoomManagerSkills.cpp   the skill panel's operations and the bookshelf

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioSource;
class Label;
}  // namespace platform

namespace zantho {

class SkillPanel;
class UiPanelHelper;

// One queued room message: its text (localised, placeholders filled), the name of a
// picture to show with it (empty for none), and whether it is good news.
struct EventData {
  std::string Title;
  std::string Item;
  bool Positive = true;
};

class RoomManager : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_MoneyValuePath =
      "Room/RoomRegion/TopZone/MoneyBackground/MoneyValue";
  static constexpr std::string_view CONST_AudioPlayerPath = "AudioPlayer";
  static constexpr std::string_view CONST_SuccessClip = "success";
  static constexpr std::string_view CONST_DownClip = "down";

  // Shared operations of the panels.
  void UpdateMoney(int32_t value);
  void RefreshUIData();
  void QueueEvent(std::string title, std::string item, bool positive);
  void ShowToast(std::string_view text);
  void PlaySuccessSound();
  void PlayDownSound();
  bool CheckIsOverTutorial() const { return m_HasPassedTutoria; }
  // True when no panel that takes part in the clear-room test is showing.
  bool IsInClearRoom() const;
  // Panels take part in the clear-room test from the moment they are set up.
  void AddClearRoomPanel(UiPanelHelper* panel);
  platform::GameObject* UIRoot() const { return m_UIRoot.Get(); }

  // The customer kinds in their stored order.
  static const std::vector<std::string>& CustomerNameList();
  int32_t TutorialStatus() const { return m_TutorialStatus; }
  const std::deque<EventData>& EventQueue() const { return m_EventQueue; }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void Start() override;

 private:
  void FindSceneObjects();
  void ReadTutorialStatus();

  // Set in the scene file.
  platform::Weak<platform::GameObject> m_UIRoot;

  platform::Weak<platform::Label> m_MoneyValue;
  platform::Weak<platform::AudioSource> m_AudioPlayer;
  std::vector<platform::Weak<UiPanelHelper>> m_ClearRoomPanels;

  int32_t m_TutorialStatus = -1;
  bool m_HasPassedTutoria = false;
  std::deque<EventData> m_EventQueue;

  // Skills
 public:
  void TryShowSkillPanel();
  void TryHideSkillPanel();
  void PressSkillList(std::string_view key);
  void TryLearnSkill();
  void TryEquipSkill();
  void TryUnEquipSkill();
  void RefreshTopFollowerCondition();
  bool CheckIfAbleToShownSkill(std::string_view key) const;
  bool CheckIfAbleToLearnSkill(std::string_view key) const;
  bool CheckIfAbleToEquipSkill(std::string_view key) const;
  bool CheckIfAbleToUseSkill(std::string_view key) const;
  std::vector<std::string> CollectShownSkillKeys() const;
  std::vector<std::string> CollectEquipableSkillKeys() const;
  // Fills the bookshelf with the share of skills learned; only once the tutorial is over.
  void InitializeRoomBookShelf();
  // The tutorial lets the skill panel offer its shortcut to the consultation.
  void SetGoToConsultInSkillPanelOpenedByTutorial(bool allowed) {
    m_IsGoToConsultInSkillPanelOpenedByTutorial = allowed;
  }
  bool IsGoToConsultInSkillPanelOpenedByTutorial() const {
    return m_IsGoToConsultInSkillPanelOpenedByTutorial;
  }
  SkillPanel* GetSkillPanel() const { return m_SkillPanel.Get(); }

 private:
  void SetupSkillPanel();
  void SkillsMethods(platform::MethodList& m);

  platform::Weak<SkillPanel> m_SkillPanel;
  bool m_IsGoToConsultInSkillPanelOpenedByTutorial = false;
};

}  // namespace zantho

#pragma once
// The controller of the scene "Room", the player's home between sessions. It owns the
// start order, the money display, the message queue, the toast and the sounds; each panel
// is its own behaviour (found by path when the scene starts) that the controller calls.
//
// The definitions are split by concern:
//   RoomManager.cpp        scene start, the tutorial step, the shared operations
//   RoomManagerFrame.cpp   the frame step: highlight, back key, message queue
//   RoomManagerExits.cpp   consultation, the title, leaving the game, deleting all data
//   RoomManagerTravel.cpp  the travel panel and leaving for a session
//   RoomManagerStudy.cpp   the study shop, the upgrade panel, the player data panel and its radar
//   RoomManagerSkills.cpp  the skill panel's operations and the bookshelf
//   RoomManagerFollowers.cpp  the follower panel, the follower information, the idols, the trader
//   RoomManagerEvents.cpp  room events, forbidden marks, the niche, the notebook, room items
//   RoomManagerWorld.cpp   the calendar, the strategy dictionary, the configuration panel,
//                          the upload and the achievement points

#include "data/SoapBoxCustomerData.h"
#include "data/TalkStrategy.h"
#include "data/ZanthoConstant.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "room/RoomEventDraw.h"
#include "room/RoomForbiddenMarks.h"
#include "ui/CountDownTimer.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioSource;
class Button;
class Camera;
class Label;
class TweenAlpha;
}  // namespace platform

namespace zantho {

class EventMessagePanel;
class NichePanel;
class RemoveForbiddenPanel;
class RoomItemDescriptionPanel;
class RoomItemReceivedPanelHelper;
class GoToSoapBoxConfirmPanel;
class GuidePanel;
class IntroductionPanel;
class OnDoubleEscape;
class OnEscape;
class OnEscapeInvokeUiButtons;
class RoomConfirmPanel;
class SkillPanel;
class FollowerInfoPanel;
class FollowerMarketTradePanel;
class FollowerPanel;
class UiPanelHelper;
struct RoomTravelOption;
class StudyPanel;
class UpgradePanel;
class PlayerDataPanel;
class PlayerDataPopUpPanel;
class PlayerDataMeshGenerator;
class PlayerDataShowDataDescription;
class CalanderPanel;
class StrategyDictionaryDetailPanel;
class StrategyDictionaryPanel;
class SystemConfigPanelHelper;
class UploadContentPanel;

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
  static constexpr float CONST_SelectAnimationIntervalSec = 10.0f;
  static constexpr float CONST_SelectShownSec = 1.0f;

  // Shared operations of the panels.
  void UpdateMoney(int32_t value);
  void RefreshUIData();
  void QueueEvent(std::string title, std::string item, bool positive);
  // Shows a message at once, bypassing the queue.
  void ShowEventPanel(std::string_view title, std::string_view item, bool positive);
  void HideEventPanel();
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

  // Frame
  bool IsGoToConsultInSkillPanelOpenedByTutorial() const {
    return m_IsGoToConsultInSkillPanelOpenedByTutorial;
  }
  void TryGoToConsult();
  void TryShowInstructionPanel();
  void TryHideInstructionPanel();
  // Goes back to the title scene (it does not end the application).
  void ApplicationQuit();
  void TryShowLeaveGameConfirm();
  void TryHideLeaveGameConfirm();
  void TryShowResetDataConfirmMenu();
  void TryHideResetDataConfirmMenu();
  void TryConfirmDelete();

  // Travel
  void TryShowGoToSoapBoxConfirm();
  void OnChangeGoToSoapBoxScrollBar();
  void TrySpendFreeToSoapBox();
  void TryHideGoToSoapBoxConfirm();
  void TryLoadSceneToSoapBox();
  // Study
  // Indexes the study table by key (scene start).
  void InitializeStudySetting();
  // Refills the study stock when the player is just back from a session and it runs low.
  void CheckAndInitializeStudyAmount();
  void TryShowStudyPanel();
  void TryHideStudyPanel();
  void PressStudyItem(std::string_view index);
  void TryConfirmBuyStudyItem();
  void TryCloseUpgradePanelInfrontofStudyPanel();
  void TryShowPlayerDataPanel();
  void ShowDataDescription(std::string_view key, PlayerDataShowDataDescription* source);
  void CloseDataDescription();
  // The study table's row of that key; nothing for a key the table does not know.
  std::optional<int> StudyIndex(std::string_view key) const;
  // The camera the interface is drawn with.
  platform::Camera* UICamera() const;
  // Followers
  void TryShowFollwerPanel();
  void TryHideFollwerPanel();
  void TrySelectFollower(std::string_view kind);
  // The kind chosen in the follower panel in this visit; empty before any.
  std::string SelectedFollowerKind() const;
  void TryShowFollowerInfoPanel();
  void TryCloseFollowerInfoPanel();
  void InitializeRoomFollowerIdols();
  // The trader's visit: the room event shows the trader, whose tap opens the trade panel.
  void ShowFollowerMarketMerchant();
  void TryShowFollowerMarketTradePanel();
  void TryHideFollowerMarketTradePanel();
  void RefreshFollowerMarketTradePanelContent();
  void TryPressFollowerMarketSourceIconUp();
  void TryPressFollowerMarketSourceIconDown();
  void TryPressFollowerMarketSourceNumberUp();
  void TryPressFollowerMarketSourceNumberDown();
  void TryPressFollowerMarketTargetIconUp();
  void TryPressFollowerMarketTargetIconDown();
  void TryConfirmFollowerMarketTrade();
  // Null until the trader's panel has been made in this visit.
  FollowerMarketTradePanel* GetFollowerMarketTradePanel() const;
  // World
  // The calendar object, shown once the tutorial is over.
  void InitializeRoomCalander();
  // Opens the calendar; the first opening of a run asks the server for it. While one
  // opening is under way further taps start nothing.
  void TryShowCalanderPanel();
  void HideCalanderPanel();
  void TryPressCalanderActivity(int index);
  void TryReleaseCalanderActivity();
  CalanderPanel* GetCalanderPanel() const { return m_CalanderPanel.Get(); }

  void TryShowSystemConfigPanel();
  void TryHideSystemConfigPanel();
  void OnChangeActiveReplayFeature(bool active);
  void TryReplaySoapBox();
  void TryReplayVictory();
  void TryStartTitleSpecify();
  void TryChangeSound(bool on);
  // Makes the content variant follow the interface language and shows the new texts.
  void OnChangeLanguage();

  void TryShowStrategyDictionaryPanel();
  void TryHideStrategyDictionaryPanel();
  void TryControlStrategyDictionary_Left();
  void TryControlStrategyDictionary_Right();
  void TryPressStrategyDictionaryItem(std::string_view name);
  void TryReturnStrategyDictionaryList();
  int32_t GetStrategyUpperLimit() const;
  const std::vector<TalkStrategy>& TalkStrategyBank() const { return m_TalkStrategyBank; }

  void TryShowUploadContentPanel();
  void TryHideUploadContentPanel();
  void TryConfirmUploadContent();
  UploadContentPanel* GetUploadContentPanel() const { return m_UploadContentPanel.Get(); }

  // Writes the achievement counters into the player data panel's achievement label.
  void RefreshAchievementData();
  // The room's start: raises the strategy upper limit for collected achievement points.
  void CheckAchievement();

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void FindSceneObjects();
  void ReadTutorialStatus();
  // Runs `operation` on this controller whenever the button is clicked (none: nothing).
  void BindClick(platform::Button* button, void (RoomManager::*operation)());

  // Study
  void FindStudyObjects();
  void StudyMethods(platform::MethodList& m);
  std::map<std::string, int, std::less<>> m_StudyIndexMap;
  platform::Weak<platform::Camera> m_PlayerDataCamera;  // set in the scene file
  platform::Weak<StudyPanel> m_StudyPanel;
  platform::Weak<UpgradePanel> m_UpgradePanel;
  platform::Weak<PlayerDataPanel> m_PlayerDataPanel;
  platform::Weak<PlayerDataPopUpPanel> m_PlayerDataPopUpPanel;
  platform::Weak<PlayerDataMeshGenerator> m_PlayerDataMeshGenerator;

  // World
  void WorldMethods(platform::MethodList& m);
  void SetupWorldPanels();
  void SetupSystemConfigPanel();
  void LoadTalkStrategyBank();
  platform::Routine StartShowCalanderPanel();
  platform::Routine StartMakeCalanderPanel();
  void RefreshCalanderPanel();
  void ShowCalanderPanel();
  void ShowSystemConfigReplayFeature(bool active);
  void RefreshStrategyDictionary();
  void RefreshStrategyDictionaryDetail(const TalkStrategy& strategy);
  void MakeUploadContentPanel();
  void QueueStrategyUpperLimitMessage(int32_t value);
  // A refusal the player must see at once, over whatever is open.
  void ShowRefusalNow(std::string_view text);

  // Set in the scene file.
  platform::Weak<platform::GameObject> m_UIRoot;

  platform::Weak<platform::Label> m_MoneyValue;
  platform::Weak<platform::AudioSource> m_AudioPlayer;
  std::vector<platform::Weak<UiPanelHelper>> m_ClearRoomPanels;

  // Followers
  void FindFollowerObjects();
  void FollowersMethods(platform::MethodList& m);
  platform::Routine StartMakeFollowerMarketTradePanel();
  platform::Weak<FollowerPanel> m_FollowerPanel;
  platform::Weak<FollowerInfoPanel> m_FollowerInfoPanel;
  platform::Weak<platform::GameObject> m_FollowerIdolParent;
  platform::Weak<platform::GameObject> m_FollowerMarketMerchant;
  platform::Weak<FollowerMarketTradePanel> m_FollowerMarketTradePanel;
  bool m_IsMakingFollowerMarketTradePanel = false;

  int32_t m_TutorialStatus = -1;
  bool m_HasPassedTutoria = false;
  std::deque<EventData> m_EventQueue;

  // Frame
  void FrameMethods(platform::MethodList& m);
  void FindFrameObjects(platform::GameObject& root);
  void RunTutorialIntroductionStep();
  void CheckSelectAnimation();
  platform::Routine StartSelectAnimation();
  void RouteBackKey();
  // The back key in the clear room: one press shows a toast, a second within 1 s asks
  // whether to leave the game.
  void Handler_EscapeShowToast();
  void Handler_DoubleEscapeLeaveGame();
  void ShowNextEvent();
  EventMessagePanel* EnsureEventPanel();
  platform::Weak<IntroductionPanel> m_IntroductionPanel;
  platform::Weak<platform::Button> m_IntroductionBlock;
  platform::Weak<GuidePanel> m_GuidePanel;
  platform::Weak<RoomConfirmPanel> m_LeaveGameConfirmPanel;
  platform::Weak<RoomConfirmPanel> m_ResetDataConfirmMenu;
  platform::Weak<EventMessagePanel> m_EventMessagePanel;
  platform::Weak<OnEscapeInvokeUiButtons> m_OnEscapeInvokeUiButtons;
  platform::Weak<OnDoubleEscape> m_OnDoubleEscapeLeaveGame;
  platform::Weak<OnEscape> m_OnEscapeShowToast;
  std::vector<platform::Weak<platform::TweenAlpha>> m_RoomSelects;
  CountDownTimer m_SelectAnimationTimer{CONST_SelectAnimationIntervalSec};
  bool m_IsGoToConsultInSkillPanelOpenedByTutorial = false;

  // Travel
  void TravelMethods(platform::MethodList& m);
  void FindTravelObjects(platform::GameObject& root);
  RoomTravelOption ChosenTravelOption() const;
  void BuildEquippedSkillLine();
  platform::Weak<GoToSoapBoxConfirmPanel> m_GoToSoapBoxConfirmPanel;
  int32_t m_GoToSoapBoxNormalCost = ZanthoConstant::CONST_GoToSoapBoxNormalCost;
  int32_t m_GoToSoapBoxHighCost = ZanthoConstant::CONST_GoToSoapBoxHighCost;
  int32_t m_GoToSoapBoxHighExtraSec = ZanthoConstant::CONST_GoToSoapBoxHighExtraSec;
  int32_t m_GoToSoapBoxFreeReduceSec = ZanthoConstant::CONST_GoToSoapBoxFreeReduceSec;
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
  SkillPanel* GetSkillPanel() const { return m_SkillPanel.Get(); }
  StudyPanel* GetStudyPanel() const { return m_StudyPanel.Get(); }
  GoToSoapBoxConfirmPanel* GetGoToSoapBoxConfirmPanel() const { return m_GoToSoapBoxConfirmPanel.Get(); }

 private:
  void SetupSkillPanel();
  void SkillsMethods(platform::MethodList& m);

  platform::Weak<SkillPanel> m_SkillPanel;

  // Events
 public:
  void TryShowRemoveForbiddenPanel();
  void TryHideRemoveForbiddenPanel();
  // Leaves for the strategy examination, whose right answer removes every mark.
  void TryConfirmAnswerQuestion();
  void TryConfirmWatchAdvertisement();
  void TryShowNichMenu();
  void TryHideNichMenu();
  void TryConfirmRemoveNiche();
  void TryOpenRoomReceivedItem();
  void TryHideRoomItemReceivedPanel();
  void TryShowItemDescription(std::string_view key);
  void TryHideItemDescription();
  void InitializeRoomItems();
  void InitializeRoomRandomItems();
  // Makes the record's marks again; a mark whose object the room lacks is skipped (logged).
  void InitializeExistForbidden();
  void CheckAndShowRoomReceivedItem();
  void CheckAndShowRoomNiche();
  void CheckAndShowRoomNotebook();
  void TryTriggerEvent(RoomEvent event);
  // Makes the mark and adds it to the record (not saved); false when it cannot be made.
  bool AddForbiddenMark(const ForbiddenData& data);
  const RoomForbiddenMarks& ForbiddenMarks() const { return m_ForbiddenMarks; }
  const std::string& JustReceivedItem() const { return m_JustReceivedItem; }
  // Null until the niche has been tapped in this visit.
  NichePanel* GetNichePanel() const { return m_NichePanel.Get(); }

 private:
  void EventsMethods(platform::MethodList& m);
  void FindEventsObjects();
  void SetupRoomItemsAndWardrobe();
  void CheckAndShowRoomObjects();
  bool MakeForbiddenMark(const ForbiddenData& data);
  NichePanel* EnsureNichePanel();
  platform::Routine StartCheckEvent();
  RoomForbiddenMarks m_ForbiddenMarks;
  std::string m_JustReceivedItem;
  platform::Weak<platform::GameObject> m_ItemParent;
  platform::Weak<platform::GameObject> m_Niche;
  platform::Weak<platform::GameObject> m_Notebook;
  platform::Weak<RemoveForbiddenPanel> m_RemoveForbiddenPanel;
  platform::Weak<NichePanel> m_NichePanel;
  platform::Weak<RoomItemReceivedPanelHelper> m_RoomItemReceivedPanel;
  platform::Weak<RoomItemDescriptionPanel> m_RoomItemDescriptionPanel;
  // World
  platform::Weak<platform::GameObject> m_Calander;
  platform::Weak<platform::GameObject> m_CalanderButton;
  platform::Weak<CalanderPanel> m_CalanderPanel;
  bool m_IsShowingCalanderPanel = false;
  platform::Weak<SystemConfigPanelHelper> m_SystemConfigPanel;
  platform::Weak<StrategyDictionaryPanel> m_StrategyDictionaryPanel;
  platform::Weak<StrategyDictionaryDetailPanel> m_StrategyDictionaryDetail;
  platform::Weak<UploadContentPanel> m_UploadContentPanel;
  int32_t m_StrategyDictionaryIndex = 0;
  std::vector<TalkStrategy> m_TalkStrategyBank;
  // The registry's shared templates, in customer kind order.
  const std::vector<SoapBoxCustomerData>* m_CustomerTemplateData = nullptr;
};

}  // namespace zantho

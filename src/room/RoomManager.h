#pragma once
// The controller of the scene "Room", the player's home between sessions. It owns the
// start order, the money display, the message queue, the toast and the sounds; each panel
// is its own behaviour (found by path when the scene starts) that the controller calls.
//
// The definitions are split by concern:
//   RoomManager.cpp   scene start, the frame step, the shared operations
//   RoomManagerWorld.cpp  the calendar, the strategy dictionary, the configuration panel,
//                     the upload and the achievement points

#include "data/SoapBoxCustomerData.h"
#include "data/TalkStrategy.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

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

class CalanderPanel;
class StrategyDictionaryDetailPanel;
class StrategyDictionaryPanel;
class SystemConfigPanelHelper;
class UiPanelHelper;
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

 private:
  void FindSceneObjects();
  void ReadTutorialStatus();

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

  int32_t m_TutorialStatus = -1;
  bool m_HasPassedTutoria = false;
  std::deque<EventData> m_EventQueue;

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
  std::vector<SoapBoxCustomerData> m_CustomerTemplateData;
};

}  // namespace zantho

#pragma once
// The controller of the scene "Room", the player's home between sessions. It owns the
// start order, the money display, the message queue, the toast and the sounds; each panel
// is its own behaviour (found by path when the scene starts) that the controller calls.
//
// The definitions are split by concern:
//   RoomManager.cpp            scene start, the frame step, the shared operations
//   RoomManagerFollowers.cpp   the follower panel, the follower information, the idols, the trader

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

class FollowerInfoPanel;
class FollowerMarketTradePanel;
class FollowerPanel;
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
};

}  // namespace zantho

// The room's frame step: the idle highlight of the furniture, the back key through the
// close-button stack, and the message queue, shown one message at a time.

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/TweenTypes.h"
#include "room/EventMessagePanel.h"
#include "room/GuidePanel.h"
#include "room/IntroductionPanel.h"
#include "room/RoomConfirmPanel.h"
#include "room/RoomFind.h"
#include "room/RoomManager.h"
#include "ui/BackKeyBehaviours.h"
#include "ui/OnEscapeInvokeUiButtons.h"

#include <array>

namespace zantho {

namespace {

// Drives the room frame by frame: an idle highlight on one piece of furniture, the choice of what
// the back key does, and the delivery of queued messages. FindFrameObjects must run before Update
// is useful, since it fills the handles, binds the buttons and starts the highlight timer. Whether
// the room is clear of panels governs all three steps: highlights and messages wait for it, and
// the back key changes meaning with it.
constexpr std::array<std::string_view, 4> kRoomSelectPaths{
    "Room/RoomRegion/Background/BookShelf/BookShelfSelect",
    "Room/RoomRegion/Background/Computer/ComputerSelect",
    "Room/RoomRegion/Background/Wardrobe/WardrobeSelect",
    "Room/RoomRegion/Background/DoorDummy/DoorSelect",
};
constexpr std::string_view CONST_OneEscapeLeaveKey = "SoapBox.OneEscapeLeave";

}  // namespace

// ApplicationQuit does not end the program; it loads the title scene. The leave confirmation is
// not registered by name here, as it is reached through the double press of the back key.
void RoomManager::FrameMethods(platform::MethodList& m) {
  m("TryGoToConsult", [this] { TryGoToConsult(); });
  m("TryShowInstructionPanel", [this] { TryShowInstructionPanel(); });
  m("ApplicationQuit", [this] { ApplicationQuit(); });
  m("TryShowResetDataConfirmMenu", [this] { TryShowResetDataConfirmMenu(); });
  m("TryHideResetDataConfirmMenu", [this] { TryHideResetDataConfirmMenu(); });
  m("TryConfirmDelete", [this] { TryConfirmDelete(); });
}

// Lookups through RoomFind carry a message for a missing object, while the guide panel and the
// reset menu are looked up without one. Each panel's buttons are bound only if the panel was
// found.
void RoomManager::FindFrameObjects(platform::GameObject& root) {
  IntroductionPanel* introduction =
      RoomFind<IntroductionPanel>(root, "IntroductionPanel", "null == introductionPanelTrans");
  m_IntroductionPanel.Reset(introduction);
  AddClearRoomPanel(introduction);
  if (introduction != nullptr) {
    m_IntroductionBlock.Reset(RoomFind<platform::Button>(introduction->GetGameObject(),
                                                         IntroductionPanel::CONST_BlockPath,
                                                         "null == IntroductionPanel/BlockSprite"));
    BindClick(m_IntroductionBlock.Get(), &RoomManager::TryHideInstructionPanel);
  }
  m_GuidePanel.Reset(platform::ComponentOn<GuidePanel>(root.Find("GuidePanel")));
  AddClearRoomPanel(m_GuidePanel.Get());

  RoomConfirmPanel* leave =
      RoomFind<RoomConfirmPanel>(root, "LeaveGameConfirmPanel", "null == m_LeaveGameConfirmPanel");
  m_LeaveGameConfirmPanel.Reset(leave);
  AddClearRoomPanel(leave);
  if (leave != nullptr) {
    BindClick(leave->ConfirmButton(), &RoomManager::ApplicationQuit);
    BindClick(leave->CloseButton(), &RoomManager::TryHideLeaveGameConfirm);
  }
  RoomConfirmPanel* reset = platform::ComponentOn<RoomConfirmPanel>(root.Find("ResetDataConfirmMenu"));
  m_ResetDataConfirmMenu.Reset(reset);
  AddClearRoomPanel(reset);
  if (reset != nullptr) {
    BindClick(reset->ConfirmButton(), &RoomManager::TryConfirmDelete);
    BindClick(reset->CloseButton(), &RoomManager::TryHideResetDataConfirmMenu);
  }

  // The back key helpers are looked up under the manager's own object, not under the UI root used
  // for the panels.
  const platform::GameObject& self = GetGameObject();
  m_OnEscapeInvokeUiButtons.Reset(
      RoomFind<OnEscapeInvokeUiButtons>(self, "OnEscapeInvokeUiButtons", "null == onEscapeInvokeUiButtons"));
  m_OnDoubleEscapeLeaveGame.Reset(
      RoomFind<OnDoubleEscape>(self, "OnDoubleEscapeLeaveGame", "null == onDoubleEscapeLeaveGame"));
  if (OnDoubleEscape* twice = m_OnDoubleEscapeLeaveGame.Get())
    twice->onDoubleEscape.Add(*this, [this] { Handler_DoubleEscapeLeaveGame(); });
  m_OnEscapeShowToast.Reset(RoomFind<OnEscape>(self, "OnEscapeShowToast", "null == onEscapeShowToast"));
  if (OnEscape* once = m_OnEscapeShowToast.Get())
    once->onEscape.Add(*this, [this] { Handler_EscapeShowToast(); });

  // Overlays that are missing are left out, so the list may hold fewer than four entries. Entries
  // are appended, so a second run would list the same overlays twice.
  for (std::string_view path : kRoomSelectPaths) {
    if (platform::TweenAlpha* fade = platform::ComponentOn<platform::TweenAlpha>(root.Find(path)))
      m_RoomSelects.emplace_back(fade);
  }
  // Counting starts at setup, so the first highlight comes after an idle interval and not at once.
  m_SelectAnimationTimer.Rewind(platform::GameClock::Time());
  m_SelectAnimationTimer.Active(true);
}

// The back key is routed before the next message is shown, so a message opened in this frame
// affects the routing from the next one.
void RoomManager::Update() {
  CheckSelectAnimation();
  RouteBackKey();
  ShowNextEvent();
}

// The empty list is ruled out here because StartSelectAnimation draws an index from it. An
// inactive timer means a highlight is still running.
void RoomManager::CheckSelectAnimation() {
  if (!m_SelectAnimationTimer.IsActive() || m_RoomSelects.empty() || !IsInClearRoom() ||
      !m_SelectAnimationTimer.IsReady(platform::GameClock::Time()))
    return;
  StartRoutine(StartSelectAnimation());
}

platform::Routine RoomManager::StartSelectAnimation() {
  // The upper bound has to be exclusive for the index to be valid: with four overlays the pick is
  // 0 to 3.
  const int pick = platform::Random::Range(0, static_cast<int>(m_RoomSelects.size()));
  const platform::Weak<platform::TweenAlpha> overlay = m_RoomSelects[static_cast<size_t>(pick)];
  // Switched off for the length of the highlight, which keeps CheckSelectAnimation from starting a
  // second one on top.
  m_SelectAnimationTimer.Active(false);
  m_SelectAnimationTimer.Rewind(platform::GameClock::Time());
  if (platform::TweenAlpha* fade = overlay.Get()) fade->PlayForward();
  co_await platform::WaitSeconds(CONST_SelectShownSec);
  // The weak handle is asked again after the wait, since the overlay may have been destroyed while
  // it was lit.
  if (platform::TweenAlpha* fade = overlay.Get()) fade->PlayReverse();
  m_SelectAnimationTimer.Active(true);
  // Rewound once more at the end, so the next idle interval is counted from the start of the
  // fade-out and not from the fade-in.
  m_SelectAnimationTimer.Rewind(platform::GameClock::Time());
}

// With a panel open the back key closes the topmost one through the close-button stack;
// in the clear room it warns once, and a quick second press asks whether to leave.
void RoomManager::RouteBackKey() {
  // Read once for all three helpers, so the close-button stack and the two leaving helpers are
  // never enabled together by this step.
  const bool clear = IsInClearRoom();
  if (OnEscapeInvokeUiButtons* invoker = m_OnEscapeInvokeUiButtons.Get()) invoker->SetEnabled(!clear);
  if (OnDoubleEscape* twice = m_OnDoubleEscapeLeaveGame.Get()) twice->SetEnabled(clear);
  if (OnEscape* once = m_OnEscapeShowToast.Get()) once->SetEnabled(clear);
}

void RoomManager::Handler_EscapeShowToast() {
  ShowToast(platform::Localization::Get(CONST_OneEscapeLeaveKey));
}

void RoomManager::Handler_DoubleEscapeLeaveGame() { TryShowLeaveGameConfirm(); }

// Shows at most one message per frame, and none while another is up. The rest keep their order in
// the queue.
void RoomManager::ShowNextEvent() {
  if (m_EventQueue.empty() || !IsInClearRoom()) return;
  if (const EventMessagePanel* panel = m_EventMessagePanel.Get(); panel != nullptr && panel->IsShowing())
    return;
  // Taken out of the queue before the panel opens, so the same message is not shown again next
  // frame.
  const EventData next = std::move(m_EventQueue.front());
  m_EventQueue.pop_front();
  ShowEventPanel(next.Title, next.Item, next.Positive);
}

// Made on first need and reused afterwards. On failure nothing is remembered, so a later call
// tries again, and callers have to expect null.
EventMessagePanel* RoomManager::EnsureEventPanel() {
  if (EventMessagePanel* panel = m_EventMessagePanel.Get()) return panel;
  platform::GameObject* root = m_UIRoot.Get();
  platform::GameObject* made =
      root != nullptr ? platform::GameObject::Instantiate(EventMessagePanel::CONST_Template, root) : nullptr;
  EventMessagePanel* panel = platform::ComponentOn<EventMessagePanel>(made);
  if (panel == nullptr) {
    platform::Log::Error("RoomManager::EnsureEventPanel() null == eventMessagePanel");
    return nullptr;
  }
  m_EventMessagePanel.Reset(panel);
  AddClearRoomPanel(panel);
  BindClick(panel->CloseButton(), &RoomManager::HideEventPanel);
  return panel;
}

}  // namespace zantho

// The ways out of the room other than a session (consultation, the title) and the panels
// that lead to them: the introduction, leaving the game and deleting all data.

#include "data/ZanthoStaticData.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "progress/LoadPlayerData.h"
#include "room/IntroductionPanel.h"
#include "room/RoomConfirmPanel.h"
#include "room/RoomManager.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"
#include "ui/UiButtonInvokeChain.h"

namespace zantho {

namespace {

void ShowPushed(UiPanelHelper* panel, platform::Button* closeButton) {
  if (panel == nullptr) return;
  UiButtonInvokeChain::PushButton(closeButton);
  panel->Show(true);
}

void HidePopped(UiPanelHelper* panel, platform::Button* closeButton) {
  if (panel == nullptr) return;
  UiButtonInvokeChain::PopSpecifiedButton(closeButton);
  panel->Show(false);
}

}  // namespace

void RoomManager::TryGoToConsult() {
  ZanthoStaticData::s_ConsultPrefabName = SelectedFollowerKind();
  platform::SceneManager::LoadScene(LoadingSetting::OpenableScene(CONST_SceneConsult));
}

void RoomManager::ApplicationQuit() {
  platform::SceneManager::LoadScene(LoadingSetting::OpenableScene(CONST_SceneTitle));
}

void RoomManager::TryShowInstructionPanel() {
  ShowPushed(m_IntroductionPanel.Get(), m_IntroductionBlock.Get());
}

void RoomManager::TryHideInstructionPanel() {
  HidePopped(m_IntroductionPanel.Get(), m_IntroductionBlock.Get());
}

void RoomManager::TryShowLeaveGameConfirm() {
  RoomConfirmPanel* panel = m_LeaveGameConfirmPanel.Get();
  ShowPushed(panel, panel != nullptr ? panel->CloseButton() : nullptr);
}

void RoomManager::TryHideLeaveGameConfirm() {
  RoomConfirmPanel* panel = m_LeaveGameConfirmPanel.Get();
  HidePopped(panel, panel != nullptr ? panel->CloseButton() : nullptr);
}

void RoomManager::TryShowResetDataConfirmMenu() {
  RoomConfirmPanel* panel = m_ResetDataConfirmMenu.Get();
  ShowPushed(panel, panel != nullptr ? panel->CloseButton() : nullptr);
}

void RoomManager::TryHideResetDataConfirmMenu() {
  RoomConfirmPanel* panel = m_ResetDataConfirmMenu.Get();
  HidePopped(panel, panel != nullptr ? panel->CloseButton() : nullptr);
}

// The same new game as the title's delete: the store emptied and written out, a new record,
// and none of the old game's replay, victory or consultation state left in the registry.
void RoomManager::TryConfirmDelete() {
  if (LoadPlayerData::DeleteAllData())
    platform::Log::Info("RoomManager::TryConfirmDelete() every stored entry deleted: a new game begins");
  TryHideResetDataConfirmMenu();
  ApplicationQuit();
}

}  // namespace zantho

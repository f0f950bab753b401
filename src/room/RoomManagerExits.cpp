// The ways out of the room other than a session (consultation, the title) and the panels
// that lead to them: the introduction, leaving the game and deleting all data.

#include "data/ZanthoStaticData.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "progress/LoadPlayerData.h"
#include "room/IntroductionPanel.h"
#include "room/RoomConfirmPanel.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"

namespace zantho {

void RoomManager::TryGoToConsult() {
  ZanthoStaticData::s_ConsultPrefabName = SelectedFollowerKind();
  platform::SceneManager::LoadScene(LoadingSetting::OpenableScene(CONST_SceneConsult));
}

void RoomManager::ApplicationQuit() {
  platform::SceneManager::LoadScene(LoadingSetting::OpenableScene(CONST_SceneTitle));
}

void RoomManager::TryShowInstructionPanel() {
  if (IntroductionPanel* panel = m_IntroductionPanel.Get()) OpenRoomPanel(*panel, m_IntroductionBlock.Get());
}

void RoomManager::TryHideInstructionPanel() {
  if (IntroductionPanel* panel = m_IntroductionPanel.Get()) CloseRoomPanel(*panel, m_IntroductionBlock.Get());
}

void RoomManager::TryShowLeaveGameConfirm() {
  if (RoomConfirmPanel* panel = m_LeaveGameConfirmPanel.Get()) OpenRoomPanel(*panel, panel->CloseButton());
}

void RoomManager::TryHideLeaveGameConfirm() {
  if (RoomConfirmPanel* panel = m_LeaveGameConfirmPanel.Get()) CloseRoomPanel(*panel, panel->CloseButton());
}

void RoomManager::TryShowResetDataConfirmMenu() {
  if (RoomConfirmPanel* panel = m_ResetDataConfirmMenu.Get()) OpenRoomPanel(*panel, panel->CloseButton());
}

void RoomManager::TryHideResetDataConfirmMenu() {
  if (RoomConfirmPanel* panel = m_ResetDataConfirmMenu.Get()) CloseRoomPanel(*panel, panel->CloseButton());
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

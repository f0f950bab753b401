/*
 * Plays the confirmation panel's fade in either direction and wipes the stored data on
 * confirmation. The three actions are offered by name through Methods. A missing panel turns
 * showing and hiding into no-ops but does not stop a deletion.
 */
#include "startup/title/TitleDeleteDataHelper.h"

#include "platform/core/Fields.h"
#include "platform/services/Log.h"
#include "platform/widgets/TweenTypes.h"
#include "progress/LoadPlayerData.h"

namespace zantho {

void TitleDeleteDataHelper::ShowConfirmPanel() {
  if (platform::TweenAlpha* fade = m_ConfirmPanel.Get()) fade->PlayForward();
}

void TitleDeleteDataHelper::HideConfirmPanel() {
  if (platform::TweenAlpha* fade = m_ConfirmPanel.Get()) fade->PlayReverse();
}

// Asks nothing itself: a call deletes at once, whether or not the panel was ever shown.
void TitleDeleteDataHelper::ConfirmDelete() {
  LoadPlayerData::DeleteAllData();
  HideConfirmPanel();
  platform::Log::Info("TitleDeleteDataHelper::ConfirmDelete() every stored entry deleted: a new game begins");
}

void TitleDeleteDataHelper::Fields(platform::FieldVisitor& v) { v("m_ConfirmPanel", m_ConfirmPanel); }

void TitleDeleteDataHelper::Methods(platform::MethodList& m) {
  m("ShowConfirmPanel", [this] { ShowConfirmPanel(); });
  m("HideConfirmPanel", [this] { HideConfirmPanel(); });
  m("ConfirmDelete", [this] { ConfirmDelete(); });
}

}  // namespace zantho

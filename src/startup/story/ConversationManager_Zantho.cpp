/*
 * Turns the base's show and hide calls into handler calls; a take without a row reports nothing.
 */
#include "startup/story/ConversationManager_Zantho.h"

namespace zantho {

void ConversationManager_Zantho::ShowDialogUI(bool show) {
  if (!show) {
    CloseConversationGUI();
    return;
  }
  if (const Take* take = FindCurrentTake()) {
    onSetPotrait(take->m_PotraitLeft);
    onSetContnet(take->m_ContentString);
  }
}

}  // namespace zantho

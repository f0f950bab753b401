/*
 * Switches off the advertisement button below the panel, or does nothing if the path finds none.
 */
#include "room/RemoveForbiddenPanel.h"

#include "platform/core/GameObject.h"

namespace zantho {

void RemoveForbiddenPanel::HideWatchAdvertisement() {
  if (platform::GameObject* button = GetGameObject().Find(CONST_WatchAdvertisementPath))
    button->SetActive(false);
}

}  // namespace zantho

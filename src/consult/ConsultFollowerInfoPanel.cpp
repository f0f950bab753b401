/*
 * Matches follower items to kinds by index, then picks the description text from the number shown.
 */
#include "consult/ConsultFollowerInfoPanel.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"

namespace zantho {

// With counts 2, 0 and 1 and showAll false, items 0 and 2 are shown and the answer is 2. Items
// numbered past the end of kinds keep their state.
int ConsultFollowerInfoPanel::Refresh(const ZanthoPlayerData& player, const std::vector<std::string>& kinds,
                                      bool showAll) {
  int shown = 0;
  for (size_t i = 0; i < kinds.size(); ++i) {
    platform::GameObject* item = GetGameObject().Find(std::string(CONST_ItemPathPrefix) + std::to_string(i));
    // A gap in the numbering does not end the loop, and a missing item is not counted.
    if (item == nullptr) continue;
    const bool show = showAll || player.GetFollowerNumber(kinds[i]) > 0;
    item->SetActive(show);
    shown += show ? 1 : 0;
  }
  platform::GameObject* description = GetGameObject().Find(CONST_DescriptionPath);
  if (platform::Label* label =
          description != nullptr ? description->GetComponent<platform::Label>() : nullptr) {
    label->SetText(platform::Localization::Get(shown == 0 ? "Room.FollowerInfoPanel.NoFollower"
                                                          : "Room.FollowerInfoPanel.Description"));
  }
  return shown;
}

}  // namespace zantho

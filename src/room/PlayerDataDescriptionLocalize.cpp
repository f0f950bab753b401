/*
 * Fills the label once, at start, so a key set after that does not change the text.
 */
#include "room/PlayerDataDescriptionLocalize.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Label.h"
#include "room/AttributeDescription.h"

namespace zantho {

void PlayerDataDescriptionLocalize::Start() {
  if (platform::Label* label = GetGameObject().GetComponent<platform::Label>())
    label->SetText(AttributeDescription(m_Key));
}

}  // namespace zantho

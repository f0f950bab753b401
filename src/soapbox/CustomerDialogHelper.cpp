/*
 * Looks up the bubble's parts once, at creation, and passes text and sprite changes on to them; a
 * setter whose part is missing does nothing.
 */
#include "soapbox/CustomerDialogHelper.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/SceneFind.h"

#include <utility>

namespace zantho {

void CustomerDialogHelper::OnCreate() {
  m_Widget.Reset(GetGameObject().GetComponent<platform::UiRect>());
  // Found by name, so a child renamed in the scene must be renamed here too.
  m_Text.Reset(SceneFind::ComponentFind<platform::Label>(&GetGameObject(), "Label"));
  m_Sprite.Reset(SceneFind::ComponentFind<platform::Sprite>(&GetGameObject(), "Background"));
}

void CustomerDialogHelper::UpdateText(std::string text) {
  if (platform::Label* label = m_Text.Get()) label->SetText(std::move(text));
}

void CustomerDialogHelper::SetSpriteName(std::string name) {
  if (platform::Sprite* sprite = m_Sprite.Get()) sprite->SetSpriteName(std::move(name));
}

}  // namespace zantho

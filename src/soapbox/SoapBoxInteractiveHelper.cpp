/*
 * Turns a click on a bonus icon into an onPress call that carries the icon itself. Creation fills
 * in the references still empty and hooks the click to Press; Setup ties the icon to its listener
 * and picks the sprite.
 */
#include "soapbox/SoapBoxInteractiveHelper.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <utility>

namespace zantho {

void SoapBoxInteractiveHelper::Fields(platform::FieldVisitor& v) {
  v("m_Root", m_Root);
  v("m_Icon", m_Icon);
  v("m_Button", m_Button);
}

void SoapBoxInteractiveHelper::Methods(platform::MethodList& m) {
  m("Press", [this] { Press(); });
}

void SoapBoxInteractiveHelper::OnCreate() {
  platform::GameObject& self = GetGameObject();
  // A reference that is already set is kept; the lookup on this object is only the fallback.
  if (!m_Root) m_Root.Reset(self.GetComponent<platform::Widget>());
  if (!m_Button) m_Button.Reset(self.GetComponent<platform::Button>());
  // The picture sits inside the bubble; a search of the children would find the bubble's own sprite first.
  if (!m_Icon) {
    if (platform::GameObject* icon = self.Find(CONST_IconPath))
      m_Icon.Reset(icon->GetComponent<platform::Sprite>());
  }
  if (platform::Button* button = m_Button.Get()) button->Clicked().Add(*this, [this] { Press(); });
}

void SoapBoxInteractiveHelper::Setup(SoapBoxCustomerAI& customer, std::string name) {
  m_TargetCustomer.Reset(&customer);
  m_SpriteName = std::move(name);
  // The stored name stays without the prefix: "AddMoney" is kept while "Interactive/AddMoney" is
  // shown.
  if (platform::Sprite* icon = m_Icon.Get()) icon->SetSpriteName(CONST_SpritePrefix + m_SpriteName);
}

}  // namespace zantho

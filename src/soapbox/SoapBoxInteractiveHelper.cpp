#include "soapbox/SoapBoxInteractiveHelper.h"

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
  if (!m_Root) m_Root.Reset(self.GetComponent<platform::Widget>());
  if (!m_Button) m_Button.Reset(self.GetComponent<platform::Button>());
  if (!m_Icon) m_Icon.Reset(self.GetComponentInChildren<platform::Sprite>(true));
  if (platform::Button* button = m_Button.Get()) button->Clicked().Add(*this, [this] { Press(); });
}

void SoapBoxInteractiveHelper::Setup(SoapBoxCustomerAI& customer, std::string name) {
  m_TargetCustomer.Reset(&customer);
  m_SpriteName = std::move(name);
  if (platform::Sprite* icon = m_Icon.Get()) icon->SetSpriteName(CONST_SpritePrefix + m_SpriteName);
}

}  // namespace zantho

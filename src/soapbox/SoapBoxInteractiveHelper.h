#pragma once
// One bonus icon over a passer-by (template "SoapBox/SoapBoxInteractive"): its button
// raises onPress, and the session applies the icon named by m_SpriteName.

#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"
#include "platform/core/Object.h"

#include <string>
#include <string_view>

namespace platform {
class Button;
class Sprite;
class Widget;
}  // namespace platform

namespace zantho {

class SoapBoxCustomerAI;

class SoapBoxInteractiveHelper : public platform::Behaviour {
 public:
  platform::HandlerList<SoapBoxInteractiveHelper&> onPress;

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

  void Press() { onPress(*this); }

  platform::Widget* Root() const { return m_Root.Get(); }
  platform::Sprite* Icon() const { return m_Icon.Get(); }
  platform::Button* GetButton() const { return m_Button.Get(); }
  SoapBoxCustomerAI* TargetCustomer() const { return m_TargetCustomer.Get(); }
  const std::string& SpriteName() const { return m_SpriteName; }
  // Binds the icon to its passer-by and shows the sprite of its name ("Interactive/AddMoney").
  void Setup(SoapBoxCustomerAI& customer, std::string name);

  static constexpr const char* CONST_SpritePrefix = "Interactive/";
  // The picture's child inside the bubble.
  static constexpr std::string_view CONST_IconPath = "Icon";

 protected:
  void OnCreate() override;

 private:
  platform::Weak<platform::Widget> m_Root;
  platform::Weak<platform::Sprite> m_Icon;
  platform::Weak<platform::Button> m_Button;
  platform::Weak<SoapBoxCustomerAI> m_TargetCustomer;
  std::string m_SpriteName;
};

}  // namespace zantho

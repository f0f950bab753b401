#pragma once
// A small speech bubble: a widget or panel with the label "Label" over the sprite "Background".
// Used by the consultation scene for its followers' lines.

#include "platform/core/Behaviour.h"

#include <string>

namespace platform {
class Label;
class Sprite;
class UiRect;
}  // namespace platform

namespace zantho {

class CustomerDialogHelper : public platform::Behaviour {
 public:
  void UpdateText(std::string text);
  void SetSpriteName(std::string name);
  platform::UiRect* Widget() const { return m_Widget.Get(); }
  platform::Sprite* Sprite() const { return m_Sprite.Get(); }
  platform::Label* Text() const { return m_Text.Get(); }

 protected:
  void OnCreate() override;

 private:
  platform::Weak<platform::UiRect> m_Widget;
  platform::Weak<platform::Label> m_Text;
  platform::Weak<platform::Sprite> m_Sprite;
};

}  // namespace zantho

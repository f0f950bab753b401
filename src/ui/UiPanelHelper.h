#pragma once
// The behaviour on every panel: shows and hides it with its alpha tween, finds its close
// button, and indexes its labels and sprites. The game's panel behaviours derive from
// PanelHelper and extend SetupStructure.

#include "platform/core/Behaviour.h"
#include "ui/UiCollector.h"

#include <string>

namespace platform {
class Button;
class Panel;
class TweenAlpha;
}  // namespace platform

namespace zantho {

class UiPanelHelper : public platform::Behaviour {
 public:
  // Plays the alpha tween forwards (show) or backwards (hide); nothing without one.
  void Show(bool show);

  platform::Panel* Panel() const { return m_Panel.Get(); }
  // The panel's alpha; 0 without a panel.
  float PanelAlpha() const;
  platform::Button* CloseButton() const { return m_CloseButton.Get(); }
  UiCollector& UIs() { return m_UIs; }
  platform::TweenAlpha* GetTweenAlpha() const { return m_TweenAlpha.Get(); }

  std::string CloseButtonPath;

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void OnCreate() override { SetupStructure(); }
  // Takes the panel and alpha tween of this object, the close button at
  // CloseButtonPath, and indexes the panel's widgets.
  virtual void SetupStructure();
  void SetupCloseButton(std::string_view path);

  UiCollector m_UIs;
  platform::Weak<platform::Button> m_CloseButton;
  platform::Weak<platform::Panel> m_Panel;
  platform::Weak<platform::TweenAlpha> m_TweenAlpha;
};

// The base of the game's panel behaviours; adds nothing.
class PanelHelper : public UiPanelHelper {};

}  // namespace zantho

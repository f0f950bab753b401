#pragma once
// The payment panel: a three-step slider (one, two or three questions), a highlight that sits
// on the chosen step's marker, and the confirm button with its price.

#include "ui/UiPanelHelper.h"

#include <string_view>

namespace platform {
class Button;
class Label;
class ScrollBar;
}  // namespace platform

namespace zantho {

class ConsultConfirmPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_ConfirmButtonPath = "Background/ConfirmButton";
  static constexpr std::string_view CONST_ConfirmButtonTextPath = "Background/ConfirmButton/Text";
  static constexpr std::string_view CONST_SliderPath = "Background/SpendBar";
  static constexpr std::string_view CONST_HighlightPath = "Background/SpendBar/SpriteBackground";

  // Sets the slider and, with a marker, moves the highlight onto it.
  void SetSlider(float value, std::string_view marker);
  // Moves the highlight to the world position of the object at `marker` below the panel.
  void SetSpriteBackground(std::string_view marker);
  void SetConfirm(bool enabled, std::string text);

  platform::Button* ConfirmButton() const { return m_ConfirmButton.Get(); }
  platform::ScrollBar* Slider() const { return m_Slider.Get(); }
  float SliderValue() const;

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<platform::Button> m_ConfirmButton;
  platform::Weak<platform::Label> m_ConfirmButtonText;
  platform::Weak<platform::ScrollBar> m_Slider;
  platform::Weak<platform::GameObject> m_SpriteBackground;
};

}  // namespace zantho

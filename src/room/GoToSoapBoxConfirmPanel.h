#pragma once
// The travel choice before a session: a three-position slider (walk, bus, train) with a
// marker on the chosen icon, the confirm button with its fare label, and the line that
// names the equipped skill.

#include "ui/UiPanelHelper.h"

#include <cstdint>
#include <string_view>

namespace platform {
class Button;
class Label;
class Slider;
}  // namespace platform

namespace zantho {

// One way of travelling: the slider position, the fare, the seconds it adds to the session
// (negative: takes away), the fare label's key and the icon the marker sits on.
struct RoomTravelOption {
  float SliderValue;
  int32_t Cost;
  int32_t ExtraSec;
  std::string_view LabelKey;
  std::string_view IconPath;
};

class GoToSoapBoxConfirmPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_ConfirmButtonPath = "Background/ConfirmButton";
  static constexpr std::string_view CONST_ConfirmLabelPath = "Background/ConfirmButton/Text";
  static constexpr std::string_view CONST_SpendBarPath = "Background/SpendBar";
  static constexpr std::string_view CONST_SkillLinePath = "Background/CurrentSkillBackground";
  static constexpr std::string_view CONST_SkillLabelPath = "Background/CurrentSkillBackground/CurrentSkill";
  static constexpr std::string_view CONST_MarkerPath = "Background/SpendBar/SpriteBackground";
  static constexpr std::string_view CONST_WalkIconPath = "Background/SpendBar/Walk/Sprite";
  static constexpr std::string_view CONST_BusIconPath = "Background/SpendBar/Bus/Sprite";
  static constexpr std::string_view CONST_TrainIconPath = "Background/SpendBar/Train/Sprite";

  // The slider's three positions.
  static constexpr float CONST_WalkValue = 0.0f;
  static constexpr float CONST_BusValue = 0.5f;
  static constexpr float CONST_TrainValue = 1.0f;

  // Sets the slider (its change handlers run only when the value moves); with a target
  // path, also moves the marker onto that object.
  void SetSlider(float value, std::string_view target);
  // Moves the marker to the world position of the object at `target` under the panel;
  // nothing when either is missing.
  void SetSpriteBackground(std::string_view target);
  void SetEquipmentText(bool show, std::string_view text);

  platform::Slider* Slider() const { return m_SpendBar.Get(); }
  platform::Button* ConfirmButton() const { return m_ConfirmButton.Get(); }
  platform::Label* ConfirmLabel() const { return m_ConfirmLabel.Get(); }

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<platform::Button> m_ConfirmButton;
  platform::Weak<platform::Label> m_ConfirmLabel;
  platform::Weak<platform::Slider> m_SpendBar;
  platform::Weak<platform::GameObject> m_SkillLine;
  platform::Weak<platform::Label> m_SkillLabel;
  platform::Weak<platform::GameObject> m_Marker;
};

}  // namespace zantho

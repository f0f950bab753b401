#pragma once
// The follower selection: the arrows beside the shown follower, its level, value and
// description. The consult button in its layout belongs to the controller.

#include "ui/UiPanelHelper.h"

#include <string>
#include <string_view>

namespace platform {
class Label;
class ProgressBar;
}  // namespace platform

namespace zantho {

class FollowerSelectionPanelHelper : public PanelHelper {
 public:
  static constexpr std::string_view CONST_LeftPath = "Control/Left";
  static constexpr std::string_view CONST_RightPath = "Control/Right";
  static constexpr std::string_view CONST_ReligionLevelPath = "ReligionLevel/Text";
  static constexpr std::string_view CONST_ReligionValuePath = "ReligionValue";
  static constexpr std::string_view CONST_ReligionValueTextPath = "ReligionValue/Text";
  static constexpr std::string_view CONST_DescriptionPath = "Description";
  static constexpr std::string_view CONST_DescriptionTextPath = "Description/DescriptionText";

  void SetDescription(bool show, std::string text);
  // The level name, the value text and the progress bar's fill.
  void SetReligion(std::string level, std::string valueText, float progress);
  void ShowArrows(bool left, bool right);

  platform::GameObject* ControllerLeft() const { return m_ControllerLeft.Get(); }
  platform::GameObject* ControllerRight() const { return m_ControllerRight.Get(); }

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<platform::GameObject> m_ControllerLeft;
  platform::Weak<platform::GameObject> m_ControllerRight;
  platform::Weak<platform::Label> m_ReligionLevel;
  platform::Weak<platform::Label> m_ReligionValueText;
  platform::Weak<platform::ProgressBar> m_ReligionValue;
  platform::Weak<platform::GameObject> m_DescriptionObj;
  platform::Weak<platform::Label> m_DescriptionText;
};

}  // namespace zantho

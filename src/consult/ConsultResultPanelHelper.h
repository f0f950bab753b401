/*
 * Declares a panel that is filled by two independent calls, one for the numbers and one for the
 * ribbon, after its widgets have been found by path.
 */
#pragma once
// The result panel at the end of a consultation: level and value before and after, with a
// ribbon when the level went up.

#include "ui/UiPanelHelper.h"

#include <cstdint>
#include <string_view>

namespace platform {
class Label;
class ProgressBar;
}  // namespace platform

namespace zantho {

class ConsultResultPanelHelper : public PanelHelper {
 public:
  // The paths start at the panel's own object and have to match the object names in the layout, so
  // renaming an object there means changing its path here.
  static constexpr std::string_view CONST_PreviousLevelPath =
      "DataBackground/BeforeRegion/ReligionLevelBefore/Value";
  static constexpr std::string_view CONST_PreviousValuePath =
      "DataBackground/BeforeRegion/ReligionValueBefore/Value";
  static constexpr std::string_view CONST_AfterLevelPath =
      "DataBackground/AfterRegion/ReligionLevelAfter/Value";
  static constexpr std::string_view CONST_AfterValuePath =
      "DataBackground/AfterRegion/ReligionValueAfter/Value";
  // The bar sits on the parent of the value label: ReligionValueBefore carries the bar, its child
  // Value the number. The after side is built alike.
  static constexpr std::string_view CONST_PreviousProgressPath =
      "DataBackground/BeforeRegion/ReligionValueBefore";
  static constexpr std::string_view CONST_AfterProgressPath = "DataBackground/AfterRegion/ReligionValueAfter";
  static constexpr std::string_view CONST_RibbonPath = "DataBackground/LevelUpRibbon";

  void UpdateReligionValues(int32_t previousLevel, int32_t afterLevel, int32_t previousValue,
                            int32_t afterValue);
  void ShowRibbon(bool show);

 protected:
  void SetupStructure() override;

 private:
  // Weak references, so the panel does not own its widgets and tests each one before use.
  platform::Weak<platform::Label> m_PreviousLevel;
  platform::Weak<platform::Label> m_PreviousValue;
  platform::Weak<platform::Label> m_AfterLevel;
  platform::Weak<platform::Label> m_AfterValue;
  platform::Weak<platform::ProgressBar> m_PreviousProgress;
  platform::Weak<platform::ProgressBar> m_AfterProgress;
  platform::Weak<platform::GameObject> m_Ribbon;
};

}  // namespace zantho

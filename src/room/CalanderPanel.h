#pragma once
// The calendar panel, made from its template the first time the player opens the
// calendar: four day controls (yesterday to the day after tomorrow) that tell when they
// are held, the title, and the pop-up with the held day's activity.

#include "data/Calander.h"
#include "platform/core/Object.h"
#include "ui/UiPanelHelper.h"

#include <array>
#include <string_view>

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace zantho {

class CalanderPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_TemplatePath = "Room/CalanderPanel";
  static constexpr std::array<std::string_view, 4> CONST_DayControlPaths{
      "Background/Yesterday/Activity", "Background/Today/Activity", "Background/Tomorrow/Activity",
      "Background/AfterTommorrow/Activity"};
  static constexpr std::string_view CONST_PopupPath = "ActivityDescriptionMenu";
  // Seconds the pop-up stays in the demonstration mode, where nobody releases it.
  static constexpr float CONST_DemoPopupSec = 5.0f;

  platform::Button* DayControl(CalanderDay day) const;
  // Shows or hides the day's control (its object).
  void ShowDay(CalanderDay day, bool show) const;
  bool IsDayShown(CalanderDay day) const;

  void SetTitle(std::string_view text);
  void SetPressedActivity(std::string_view title, std::string_view description);
  void ShowPopupMenu(bool show);
  bool IsPopupShown() const;

 protected:
  void SetupStructure() override;

 private:
  std::array<platform::Weak<platform::Button>, 4> m_DayControls;
  platform::Weak<platform::GameObject> m_Popup;
};

}  // namespace zantho

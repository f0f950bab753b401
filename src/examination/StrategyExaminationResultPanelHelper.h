#pragma once
// The examination's result: the verdict text, a ribbon for a right answer and the way back
// to the room.

#include "ui/UiPanelHelper.h"

#include <string_view>

namespace platform {
class Button;
}

namespace zantho {

class StrategyExaminationResultPanelHelper : public PanelHelper {
 public:
  static constexpr std::string_view CONST_RibbonPath = "Background/Ribbon";
  static constexpr std::string_view CONST_ContentLabel = "Content";
  static constexpr std::string_view CONST_ToRoomButtonPath = "Background/ToRoomButton";

  void ShowRibbon(bool show);
  void SetContent(std::string_view text);
  platform::Button* ToRoomButton() const { return m_ToRoomButton.Get(); }

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<platform::GameObject> m_Ribbon;
  platform::Weak<platform::Button> m_ToRoomButton;
};

}  // namespace zantho

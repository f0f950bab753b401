#pragma once
// A yes-or-no panel of the room (leaving the game, deleting all data): its close button
// (CloseButtonPath, the "no") and its confirm button.

#include "ui/UiPanelHelper.h"

#include <string_view>

namespace platform {
class Button;
}

namespace zantho {

class RoomConfirmPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_ConfirmButtonPath = "Background/ConfirmButton";

  platform::Button* ConfirmButton() const { return m_ConfirmButton.Get(); }

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<platform::Button> m_ConfirmButton;
};

}  // namespace zantho

#pragma once
// How a room panel opens and closes: its close (or back) button goes on the close-button
// stack while it shows, so the back key closes the topmost panel first.

#include "ui/UiButtonInvokeChain.h"
#include "ui/UiPanelHelper.h"

namespace zantho {

inline void OpenRoomPanel(UiPanelHelper& panel, platform::Button* closeButton) {
  UiButtonInvokeChain::PushButton(closeButton);
  panel.Show(true);
}

inline void CloseRoomPanel(UiPanelHelper& panel, platform::Button* closeButton) {
  UiButtonInvokeChain::PopSpecifiedButton(closeButton);
  panel.Show(false);
}

}  // namespace zantho

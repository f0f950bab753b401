#pragma once
// The room's message panel, made from its template the first time a message is shown:
// the message text, an optional picture under "ItemParent/<item>", and a close button.

#include "ui/UiPanelHelper.h"

#include <string_view>

namespace zantho {

class EventMessagePanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_Template = "Room/EventMessagePanel";
  static constexpr std::string_view CONST_TitleLabel = "Title";
  static constexpr std::string_view CONST_ItemParentPath = "ItemParent";

  // Writes the text, shows the item's picture (none for an empty or unknown name) and fades in.
  void ShowMessage(std::string_view title, std::string_view item);
  // Fades out and puts every picture away.
  void HideMessage();
  // From ShowMessage to HideMessage, including the first frames in which the fade has not
  // yet moved the panel's alpha, so a second message never lands on top of the first.
  bool IsShowing() const { return m_IsShowing; }

 private:
  bool m_IsShowing = false;
};

}  // namespace zantho

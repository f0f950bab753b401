#pragma once
// The upload panel, made from its template the first time the player opens it: a line
// of the player's own and an author name, sent to the game server.

#include "platform/core/Object.h"
#include "ui/UiPanelHelper.h"

#include <string>
#include <string_view>

namespace platform {
class Button;
class InputField;
}  // namespace platform

namespace zantho {

class UploadContentPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_TemplatePath = "Room/UploadContentPanel";
  static constexpr std::string_view CONST_ContentInputPath = "Background/ContentInput";
  static constexpr std::string_view CONST_AuthorInputPath = "Background/AuthorInput";
  static constexpr std::string_view CONST_ConfirmButtonPath = "Background/ConfirmButton";

  std::string ContentText() const;
  std::string AuthorText() const;
  platform::InputField* ContentInput() const { return m_ContentInput.Get(); }
  platform::InputField* AuthorInput() const { return m_AuthorInput.Get(); }
  platform::Button* ConfirmButton() const { return m_ConfirmButton.Get(); }

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<platform::InputField> m_ContentInput;
  platform::Weak<platform::InputField> m_AuthorInput;
  platform::Weak<platform::Button> m_ConfirmButton;
};

}  // namespace zantho

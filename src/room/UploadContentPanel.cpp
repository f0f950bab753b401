/*
 * Gives access to the two text fields and the confirm button of the upload panel. Setup stores
 * weak references to them, and the text getters read the fields at the moment of the call.
 */
#include "room/UploadContentPanel.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "ui/SceneFind.h"

namespace zantho {

void UploadContentPanel::SetupStructure() {
  PanelHelper::SetupStructure();
  m_ContentInput.Reset(
      SceneFind::ComponentFind<platform::InputField>(&GetGameObject(), CONST_ContentInputPath));
  m_AuthorInput.Reset(
      SceneFind::ComponentFind<platform::InputField>(&GetGameObject(), CONST_AuthorInputPath));
  m_ConfirmButton.Reset(
      SceneFind::ComponentFind<platform::Button>(&GetGameObject(), CONST_ConfirmButtonPath));
}

// An absent field yields an empty string, which callers cannot tell from a field left blank.
std::string UploadContentPanel::ContentText() const {
  const platform::InputField* input = m_ContentInput.Get();
  return input != nullptr ? input->Value() : std::string();
}

std::string UploadContentPanel::AuthorText() const {
  const platform::InputField* input = m_AuthorInput.Get();
  return input != nullptr ? input->Value() : std::string();
}

}  // namespace zantho

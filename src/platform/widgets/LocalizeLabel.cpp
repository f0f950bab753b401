/*
 * Keeps a label showing the text of its key: setting the key, enabling the component and a change
 * of language or table all lead to Localize.
 */
#include "platform/widgets/LocalizeLabel.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"

namespace platform {

void LocalizeLabel::SetKey(std::string key) {
  m_Key = std::move(key);
  Localize();
}

void LocalizeLabel::Localize() {
  if (m_Key.empty()) return;
  if (Label* label = GetGameObject().GetComponent<Label>()) label->SetText(Localization::Get(m_Key));
}

void LocalizeLabel::OnCreate() {
  if (m_Key.empty()) {
    if (const Label* label = GetGameObject().GetComponent<Label>()) m_Key = label->Text();
  }
  // Dropped by the list once this component is gone.
  Localization::OnLocalize().Add(*this, [this] {
    // Skipped while inactive, because OnEnable fetches the text anew anyway.
    if (IsActiveAndEnabled()) Localize();
  });
}

void LocalizeLabel::Fields(FieldVisitor& v) { v("m_Key", m_Key); }

}  // namespace platform

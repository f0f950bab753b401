/*
 * Keeps the typed text within its limit, mirrors it to the label and tells the handlers. Append
 * goes through SetValue, so typed text is cut and announced in the same way. The selected field is
 * shared by all fields.
 */
#include "platform/widgets/InputField.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Notify.h"
#include "platform/widgets/Utf8.h"

namespace platform {

InputField* InputField::s_Current = nullptr;
Weak<InputField> InputField::s_Selected;

void InputField::SetValue(std::string value) {
  // Cut before comparing: with a limit of 3, adding "d" to "abc" changes nothing and calls no
  // handler.
  if (m_CharacterLimit > 0) value = std::string(Utf8Prefix(value, static_cast<size_t>(m_CharacterLimit)));
  if (value == m_Value) return;
  m_Value = std::move(value);
  // Shown first, so handlers find the label up to date.
  ShowValue();
  NotifyAsCurrent(s_Current, this, m_OnChange, m_Changed);
}

void InputField::Submit() { NotifyAsCurrent(s_Current, this, m_OnSubmit, m_Submitted); }

void InputField::ShowValue() {
  if (Label* label = m_Label.Get()) label->SetText(m_Value.empty() ? m_DefaultText : m_Value);
}

void InputField::OnCreate() {
  // A starting value is cut without running change handlers.
  if (m_CharacterLimit > 0) m_Value = std::string(Utf8Prefix(m_Value, static_cast<size_t>(m_CharacterLimit)));
  ShowValue();
}

void InputField::OnDisable() {
  if (s_Selected == this) s_Selected.Reset();
}

void InputField::Fields(FieldVisitor& v) {
  v("m_Value", m_Value);
  v("m_CharacterLimit", m_CharacterLimit);
  v("m_DefaultText", m_DefaultText);
  v("m_Label", m_Label);
  v("onChange", m_OnChange);
  v("onSubmit", m_OnSubmit);
}

void InputField::Methods(MethodList& m) {
  m("Submit", [this] { Submit(); });
}

}  // namespace platform

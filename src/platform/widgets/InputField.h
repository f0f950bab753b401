#pragma once
// A text the player types, shown in a label (or the default text while empty), cut to
// the character limit. Change handlers run when the value changes, submit handlers
// when the player confirms it.

#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"

#include <string>
#include <vector>

namespace platform {

class Label;

class InputField : public Behaviour {
 public:
  const std::string& Value() const { return m_Value; }
  // Cut to the character limit (counted in characters, not bytes).
  void SetValue(std::string value);
  // Typed text, added at the end.
  void Append(std::string_view text) { SetValue(m_Value + std::string(text)); }
  void Submit();
  int CharacterLimit() const { return m_CharacterLimit; }

  HandlerList<>& Changed() { return m_Changed; }
  HandlerList<>& Submitted() { return m_Submitted; }
  static InputField* Current() { return s_Current; }
  // The field the keyboard types into: the last one clicked, while it is enabled.
  static InputField* Selected() { return s_Selected.Get(); }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodList& m) override;

 protected:
  void OnCreate() override;
  void OnClick() override { s_Selected.Reset(this); }
  void OnDisable() override;

 private:
  void ShowValue();

  std::string m_Value;
  int m_CharacterLimit = 0;  // 0: no limit
  std::string m_DefaultText;
  Weak<Label> m_Label;
  std::vector<Binding> m_OnChange;
  std::vector<Binding> m_OnSubmit;
  HandlerList<> m_Changed;
  HandlerList<> m_Submitted;
  static InputField* s_Current;
  static Weak<InputField> s_Selected;
};

}  // namespace platform

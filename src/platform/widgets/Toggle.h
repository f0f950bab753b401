#pragma once
// A switch: a click turns it over. Toggles of one group (a group number other than 0)
// are radio buttons: turning one on turns the others off, and clicking the one that is
// on leaves it on. Its check widget is shown while it is on. Change handlers run when
// the value changes, and once when the toggle starts, for its starting value.

#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"

#include <vector>

namespace platform {

class Widget;

class Toggle : public Behaviour {
 public:
  bool Value() const { return m_Value; }
  void SetValue(bool value);
  int Group() const { return m_Group; }

  HandlerList<>& Changed() { return m_Changed; }
  // The toggle whose change handlers are running (null outside them).
  static Toggle* Current() { return s_Current; }

  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnClick() override;

 private:
  void Apply(bool value, bool notify);
  void NotifyChanged();

  bool m_Value = false;
  int m_Group = 0;
  Weak<Widget> m_ActiveSprite;
  std::vector<Binding> m_OnChange;
  HandlerList<> m_Changed;

  static Toggle* s_Current;
  static std::vector<Weak<Toggle>> s_Enabled;  // enabled toggles, for their groups
};

}  // namespace platform

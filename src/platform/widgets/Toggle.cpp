/*
 * Keeps a switch's value, its check widget and its group in step. Clicks and SetValue both end in
 * Apply, which switches off the enabled toggles of the same group through the shared s_Enabled
 * list before it notifies its own handlers.
 */
#include "platform/widgets/Toggle.h"

#include "platform/widgets/Notify.h"
#include "platform/widgets/Widget.h"

#include <algorithm>

namespace platform {

Toggle* Toggle::s_Current = nullptr;
std::vector<Weak<Toggle>> Toggle::s_Enabled;

void Toggle::SetValue(bool value) { Apply(value, true); }

void Toggle::Apply(bool value, bool notify) {
  if (value == m_Value) return;
  // Stored before the group is visited, so a handler of another toggle already sees the new value.
  // The nested Apply(false) calls skip the group branch, so they go no deeper.
  m_Value = value;
  if (Widget* check = m_ActiveSprite.Get()) check->SetAlpha(value ? 1.0f : 0.0f);
  if (value && m_Group != 0) {
    // Copied: a change handler may enable or disable toggles.
    const std::vector<Weak<Toggle>> others = s_Enabled;
    for (const Weak<Toggle>& other : others) {
      if (other && other != this && other->m_Group == m_Group) other->Apply(false, notify);
    }
  }
  if (notify) NotifyChanged();
}

void Toggle::NotifyChanged() { NotifyAsCurrent(s_Current, this, m_OnChange, m_Changed); }

void Toggle::OnEnable() { s_Enabled.emplace_back(this); }

void Toggle::OnDisable() {
  // Entries whose toggle no longer exists are dropped along the way.
  std::erase_if(s_Enabled, [this](const Weak<Toggle>& toggle) { return !toggle || toggle == this; });
}

void Toggle::Start() {
  if (Widget* check = m_ActiveSprite.Get()) check->SetAlpha(m_Value ? 1.0f : 0.0f);
  NotifyChanged();
}

void Toggle::OnClick() {
  if (m_Group != 0 && m_Value) return;
  SetValue(!m_Value);
}

void Toggle::Fields(FieldVisitor& v) {
  v("m_Value", m_Value);
  v("m_Group", m_Group);
  v("m_ActiveSprite", m_ActiveSprite);
  v("onChange", m_OnChange);
}

}  // namespace platform

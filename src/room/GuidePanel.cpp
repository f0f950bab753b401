/*
 * Shows one tutorial mark and hides the panel again after m_ReadSec: ShowMark starts the timer and
 * Update polls it.
 */
#include "room/GuidePanel.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Widget.h"

namespace zantho {

bool GuidePanel::ShowMark(std::string_view mark) {
  platform::GameObject* object = mark.empty() ? nullptr : GetGameObject().Find(mark);
  platform::Widget* widget = object != nullptr ? object->GetComponent<platform::Widget>() : nullptr;
  if (widget == nullptr) return false;
  widget->SetAlpha(1.0f);
  Show(true);
  m_ReadTimer.SetIntervalSec(m_ReadSec);
  // Counting starts from now, so a second mark shown early gets its full reading time.
  m_ReadTimer.Rewind(platform::GameClock::Time());
  m_ReadTimer.Active(true);
  return true;
}

void GuidePanel::Update() {
  if (!m_ReadTimer.IsActive() || !m_ReadTimer.IsReady(platform::GameClock::Time())) return;
  // Stopping the timer first makes the fade-out start once instead of on each later update.
  m_ReadTimer.Active(false);
  Show(false);
}

void GuidePanel::Fields(platform::FieldVisitor& v) {
  PanelHelper::Fields(v);
  v("m_ReadSec", m_ReadSec);
}

}  // namespace zantho

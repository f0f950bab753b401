/*
 * Finds the widgets of the travel choice and updates them on request. SetupStructure fills the
 * weak references, and the setters skip a widget that is gone. SetSlider sets the value first and
 * then hands a non-empty target path to SetSpriteBackground, so an empty path leaves the marker
 * where it was.
 */
#include "room/GoToSoapBoxConfirmPanel.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/SceneFind.h"

#include <string>

namespace zantho {

void GoToSoapBoxConfirmPanel::SetupStructure() {
  PanelHelper::SetupStructure();
  const platform::GameObject* self = &GetGameObject();
  m_ConfirmButton.Reset(SceneFind::ComponentFind<platform::Button>(self, CONST_ConfirmButtonPath));
  m_ConfirmLabel.Reset(SceneFind::ComponentFind<platform::Label>(self, CONST_ConfirmLabelPath));
  m_SpendBar.Reset(SceneFind::ComponentFind<platform::Slider>(self, CONST_SpendBarPath));
  m_SkillLine.Reset(SceneFind::ObjectFind(self, CONST_SkillLinePath));
  m_SkillLabel.Reset(SceneFind::ComponentFind<platform::Label>(self, CONST_SkillLabelPath));
  m_Marker.Reset(SceneFind::ObjectFind(self, CONST_MarkerPath));
}

void GoToSoapBoxConfirmPanel::SetSlider(float value, std::string_view target) {
  if (platform::Slider* slider = m_SpendBar.Get()) slider->SetValue(value);
  if (!target.empty()) SetSpriteBackground(target);
}

void GoToSoapBoxConfirmPanel::SetSpriteBackground(std::string_view target) {
  platform::GameObject* marker = m_Marker.Get();
  const platform::GameObject* icon = GetGameObject().Find(target);
  if (marker == nullptr || icon == nullptr) return;
  // World positions are used because marker and icons hang under different parents, so their local
  // positions are not comparable.
  marker->GetTransform().SetPosition(icon->GetTransform().Position());
}

void GoToSoapBoxConfirmPanel::SetEquipmentText(bool show, std::string_view text) {
  if (platform::GameObject* line = m_SkillLine.Get()) line->SetActive(show);
  // The text is written even when the line is being hidden.
  if (platform::Label* label = m_SkillLabel.Get()) label->SetText(std::string(text));
}

}  // namespace zantho

/*
 * Looks up the payment panel's widgets once and then drives them through weak references. Each
 * setter skips a widget that is not there, so a panel lacking some of its parts still works with
 * the rest.
 */
#include "consult/ConsultConfirmPanel.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/SceneFind.h"

#include <utility>

namespace zantho {

void ConsultConfirmPanel::SetupStructure() {
  PanelHelper::SetupStructure();
  m_ConfirmButton.Reset(
      SceneFind::ComponentFind<platform::Button>(&GetGameObject(), CONST_ConfirmButtonPath));
  m_ConfirmButtonText.Reset(
      SceneFind::ComponentFind<platform::Label>(&GetGameObject(), CONST_ConfirmButtonTextPath));
  m_Slider.Reset(SceneFind::ComponentFind<platform::ScrollBar>(&GetGameObject(), CONST_SliderPath));
  m_SpriteBackground.Reset(SceneFind::ObjectFind(&GetGameObject(), CONST_HighlightPath));
}

// An empty marker moves the slider alone and leaves the highlight where it was.
void ConsultConfirmPanel::SetSlider(float value, std::string_view marker) {
  if (platform::ScrollBar* slider = m_Slider.Get()) slider->SetValue(value);
  if (!marker.empty()) SetSpriteBackground(marker);
}

void ConsultConfirmPanel::SetSpriteBackground(std::string_view marker) {
  platform::GameObject* highlight = m_SpriteBackground.Get();
  platform::GameObject* target = GetGameObject().Find(marker);
  if (highlight == nullptr || target == nullptr) return;
  // World positions are used because the marker and the highlight need not share a parent.
  highlight->GetTransform().SetPosition(target->GetTransform().Position());
}

void ConsultConfirmPanel::SetConfirm(bool enabled, std::string text) {
  if (platform::Button* button = m_ConfirmButton.Get()) button->SetInteractive(enabled);
  if (platform::Label* label = m_ConfirmButtonText.Get()) label->SetText(std::move(text));
}

// A missing slider reads as 0, which callers cannot tell from a slider standing at 0.
float ConsultConfirmPanel::SliderValue() const {
  const platform::ScrollBar* slider = m_Slider.Get();
  return slider != nullptr ? slider->Value() : 0.0f;
}

}  // namespace zantho

/*
 * Finds the follower selection's widgets by path once, in SetupStructure, and keeps weak
 * references that the setters write through. Callers pass finished texts and a finished fill, so
 * nothing is computed here. A setter skips a widget that is missing or gone and still updates the
 * others.
 */
#include "consult/FollowerSelectionPanelHelper.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/SceneFind.h"

#include <utility>

namespace zantho {

void FollowerSelectionPanelHelper::SetupStructure() {
  PanelHelper::SetupStructure();
  const platform::GameObject* self = &GetGameObject();
  m_ControllerLeft.Reset(SceneFind::ObjectFind(self, CONST_LeftPath));
  m_ControllerRight.Reset(SceneFind::ObjectFind(self, CONST_RightPath));
  m_ReligionLevel.Reset(SceneFind::ComponentFind<platform::Label>(self, CONST_ReligionLevelPath));
  m_ReligionValueText.Reset(SceneFind::ComponentFind<platform::Label>(self, CONST_ReligionValueTextPath));
  m_ReligionValue.Reset(SceneFind::ComponentFind<platform::ProgressBar>(self, CONST_ReligionValuePath));
  // The description is optional in a layout.
  m_DescriptionObj.Reset(self->Find(CONST_DescriptionPath));
  // Looked up separately from its parent, with a null check before GetComponent, so a layout
  // without a description leaves both references empty.
  platform::GameObject* text = self->Find(CONST_DescriptionTextPath);
  m_DescriptionText.Reset(text != nullptr ? text->GetComponent<platform::Label>() : nullptr);
}

void FollowerSelectionPanelHelper::SetDescription(bool show, std::string text) {
  if (platform::GameObject* description = m_DescriptionObj.Get()) description->SetActive(show);
  // The text is set even when show is false, so a hidden description still takes the new text.
  if (platform::Label* label = m_DescriptionText.Get()) label->SetText(std::move(text));
}

void FollowerSelectionPanelHelper::SetReligion(std::string level, std::string valueText, float progress) {
  if (platform::Label* label = m_ReligionLevel.Get()) label->SetText(std::move(level));
  if (platform::Label* label = m_ReligionValueText.Get()) label->SetText(std::move(valueText));
  if (platform::ProgressBar* bar = m_ReligionValue.Get()) bar->SetValue(progress);
}

// Each arrow is switched independently; passing false twice hides both.
void FollowerSelectionPanelHelper::ShowArrows(bool left, bool right) {
  if (platform::GameObject* arrow = m_ControllerLeft.Get()) arrow->SetActive(left);
  if (platform::GameObject* arrow = m_ControllerRight.Get()) arrow->SetActive(right);
}

}  // namespace zantho

/*
 * Finds two labels below the panel's own object and writes a follower's level and value into them.
 * SetupStructure has to run first, since the Show calls skip a label whose reference is empty.
 */
#include "consult/ConsultPanelHelper.h"

#include "consult/ConsultTexts.h"
#include "platform/widgets/Label.h"
#include "ui/SceneFind.h"

#include <string>

namespace zantho {

void ConsultPanelHelper::SetupStructure() {
  PanelHelper::SetupStructure();
  m_ReligionLevel.Reset(SceneFind::ComponentFind<platform::Label>(&GetGameObject(), CONST_ReligionLevelPath));
  m_ReligionValue.Reset(SceneFind::ComponentFind<platform::Label>(&GetGameObject(), CONST_ReligionValuePath));
}

// The level is worded by ReligionLevelText, while the value is printed as a plain integer.
void ConsultPanelHelper::ShowReligion(int32_t level, int32_t value) {
  if (platform::Label* label = m_ReligionLevel.Get()) label->SetText(ReligionLevelText(level));
  ShowReligionValue(value);
}

void ConsultPanelHelper::ShowReligionValue(int32_t value) {
  if (platform::Label* label = m_ReligionValue.Get()) label->SetText(std::to_string(value));
}

}  // namespace zantho

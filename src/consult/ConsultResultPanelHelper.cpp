/*
 * Fills the before and after halves of the result panel. SetupStructure looks up the labels, bars
 * and ribbon once and keeps weak references to them; UpdateReligionValues and ShowRibbon write
 * through those references later. A widget that is not there is skipped, and the others are still
 * filled.
 */
#include "consult/ConsultResultPanelHelper.h"

#include "consult/ConsultTexts.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/SceneFind.h"

namespace zantho {
namespace {

void SetText(const platform::Weak<platform::Label>& label, std::string text) {
  if (platform::Label* widget = label.Get()) widget->SetText(std::move(text));
}

// The bar is not given the raw value: ReligionProgress turns it into the bar's scale first, and
// takes a float, hence the cast.
void SetProgress(const platform::Weak<platform::ProgressBar>& bar, int32_t value) {
  if (platform::ProgressBar* widget = bar.Get())
    widget->SetValue(ReligionProgress(static_cast<float>(value)));
}

}  // namespace

void ConsultResultPanelHelper::SetupStructure() {
  PanelHelper::SetupStructure();
  const platform::GameObject* self = &GetGameObject();
  m_PreviousLevel.Reset(SceneFind::ComponentFind<platform::Label>(self, CONST_PreviousLevelPath));
  m_PreviousValue.Reset(SceneFind::ComponentFind<platform::Label>(self, CONST_PreviousValuePath));
  m_AfterLevel.Reset(SceneFind::ComponentFind<platform::Label>(self, CONST_AfterLevelPath));
  m_AfterValue.Reset(SceneFind::ComponentFind<platform::Label>(self, CONST_AfterValuePath));
  m_PreviousProgress.Reset(SceneFind::ComponentFind<platform::ProgressBar>(self, CONST_PreviousProgressPath));
  m_AfterProgress.Reset(SceneFind::ComponentFind<platform::ProgressBar>(self, CONST_AfterProgressPath));
  m_Ribbon.Reset(SceneFind::ObjectFind(self, CONST_RibbonPath));
}

// Takes both levels first and then both values. All four are int32_t, so a call that pairs them as
// level and value per side would still compile.
void ConsultResultPanelHelper::UpdateReligionValues(int32_t previousLevel, int32_t afterLevel,
                                                    int32_t previousValue, int32_t afterValue) {
  SetText(m_PreviousLevel, ReligionLevelText(previousLevel));
  SetText(m_AfterLevel, ReligionLevelText(afterLevel));
  SetText(m_PreviousValue, ReligionValueText(previousValue));
  SetText(m_AfterValue, ReligionValueText(afterValue));
  SetProgress(m_PreviousProgress, previousValue);
  SetProgress(m_AfterProgress, afterValue);
}

// Whether the level rose is not worked out from the numbers above; the caller decides and passes
// it in.
void ConsultResultPanelHelper::ShowRibbon(bool show) {
  if (platform::GameObject* ribbon = m_Ribbon.Get()) ribbon->SetActive(show);
}

}  // namespace zantho

/*
 * Finds the configuration panel's controls once during structure setup and keeps weak references
 * to them, so later calls check for null and skip what is absent. Controls inside the grid are
 * looked up relative to the grid object, which therefore has to be found first. The remaining
 * methods change what the rows show: replay buttons with their labels, row visibility and the
 * store link.
 */
#include "room/SystemConfigPanelHelper.h"

#include "data/ZanthoConstant.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Toggle.h"
#include "ui/LinkBehaviours.h"
#include "ui/SceneFind.h"

namespace zantho {
namespace {

// These two paths start at the panel object, unlike the row paths in the header, which start at
// the grid.
constexpr std::string_view CONST_SoapBoxReplayButton = "ScrollView/Grid/SoapBoxReplay/Button";
constexpr std::string_view CONST_VictoryReplayButton = "ScrollView/Grid/VictoryReplay/Button";

}  // namespace

void SystemConfigPanelHelper::SetupStructure() {
  PanelHelper::SetupStructure();
  platform::GameObject& self = GetGameObject();
  m_SoapBoxReplayButton.Reset(SceneFind::ComponentFind<platform::Button>(&self, CONST_SoapBoxReplayButton));
  m_VictoryReplayButton.Reset(SceneFind::ComponentFind<platform::Button>(&self, CONST_VictoryReplayButton));
  // The label is a child of the button, so its path is the button's path plus "/Label".
  m_SoapBoxReplayLabel.Reset(self.Find(std::string(CONST_SoapBoxReplayButton) + "/Label"));
  m_VictoryReplayLabel.Reset(self.Find(std::string(CONST_VictoryReplayButton) + "/Label"));
  m_Grid.Reset(SceneFind::ComponentFind<platform::Grid>(&self, CONST_GridPath));
  platform::GameObject* grid = m_Grid.Get() != nullptr ? &m_Grid.Get()->GetGameObject() : nullptr;
  m_TitleInput.Reset(SceneFind::ComponentFind<platform::InputField>(grid, CONST_TitleInputPath));
  m_ReplaySwitch.Reset(SceneFind::ComponentFind<platform::Toggle>(grid, CONST_ReplaySwitchPath));
  m_SoundSwitch.Reset(SceneFind::ComponentFind<platform::Toggle>(grid, CONST_SoundSwitchPath));
  m_StorePage.Reset(SceneFind::ComponentFind<OnClickOpenBrower>(grid, CONST_StorePagePath));
}

// Looks the button up afresh on each call instead of keeping it, and gives null when the grid, the
// object or its button component is absent.
platform::Button* SystemConfigPanelHelper::ButtonAt(std::string_view path) const {
  const platform::Grid* grid = m_Grid.Get();
  const platform::GameObject* object = grid != nullptr ? grid->GetGameObject().Find(path) : nullptr;
  return object != nullptr ? object->GetComponent<platform::Button>() : nullptr;
}

void SystemConfigPanelHelper::ResetGrid() {
  if (platform::Grid* grid = m_Grid.Get()) grid->Reposition();
}

// One flag drives both the button's interactivity and the choice of text, so the two agree. Button
// and label are checked separately, so a missing one does not stop the other from being updated.
void SystemConfigPanelHelper::SetReplayButton(platform::Button* button, platform::GameObject* label,
                                              bool valid) {
  if (button != nullptr) button->SetInteractive(valid);
  platform::Label* text = label != nullptr ? label->GetComponent<platform::Label>() : nullptr;
  if (text != nullptr)
    text->SetText(platform::Localization::Get(valid ? "Room.Config.GoReplay" : "Room.Config.NoReplay"));
}

void SystemConfigPanelHelper::SetSoapBoxReplayButtonText(bool valid) {
  SetReplayButton(m_SoapBoxReplayButton.Get(), m_SoapBoxReplayLabel.Get(), valid);
}

void SystemConfigPanelHelper::SetVictoryReplayButtonText(bool valid) {
  SetReplayButton(m_VictoryReplayButton.Get(), m_VictoryReplayLabel.Get(), valid);
}

// Changes only the row's active state. Repositioning the grid is left to ResetGrid.
void SystemConfigPanelHelper::ShowRow(std::string_view row, bool show) const {
  const platform::Grid* grid = m_Grid.Get();
  if (platform::GameObject* object = grid != nullptr ? grid->GetGameObject().Find(row) : nullptr)
    object->SetActive(show);
}

void SystemConfigPanelHelper::SetupStorePage(std::string_view platformName) {
  const bool iOS = platformName == "iOS";
  if (OnClickOpenBrower* store = m_StorePage.Get()) store->SetUrl(ZanthoConstant::StorePageURL(platformName));
  // Only the exact name "iOS" hides the Google Play badge; any other name, "Android" for example,
  // hides the App Store one.
  ShowRow(iOS ? CONST_GooglePlayRowPath : CONST_AppStoreRowPath, false);
}

}  // namespace zantho

/*
 * Runs a timed advertisement from one countdown: Start rewinds the timer, finds the widgets below
 * m_UIRoot and wires the buttons, then Update compares the seconds left with the limit of the
 * current state. The steps are virtual, so a variant extends ShowBanner, DoVictory or ChangeScene
 * while the order stays here. Click handlers added through AddClick are recorded and taken off
 * again on destruction. Widgets are held weakly and checked at each use.
 */
#include "crosspromo/CrossAdvertisementManagerBase.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "ui/SceneFind.h"
#include "ui/UiPanelHelper.h"

#include <cmath>
#include <string>

namespace zantho {
void CrossAdvertisementManagerBase::Fields(platform::FieldVisitor& v) {
  Behaviour::Fields(v);
  v("m_UIRoot", m_UIRoot);
}

void CrossAdvertisementManagerBase::Methods(platform::MethodList& m) {
  m("TryPressBackButton", [this] { TryPressBackButton(); });
  m("TryPressStoreButton", [this] { TryPressStoreButton(); });
}

// Reads the same timer and clock as ElapsedSec, so both describe the same moment of the play.
float CrossAdvertisementManagerBase::LeftSec() const {
  return m_TotalCountDownTimer.RemainingTime(platform::GameClock::Time(), true);
}

float CrossAdvertisementManagerBase::ElapsedSec() const {
  return m_TotalCountDownTimer.Elapsedtime(platform::GameClock::Time(), true);
}

void CrossAdvertisementManagerBase::DoInitializeManager() {
  // The order matters: InitializeScene works on the widgets that FindSceneObjects stores. It is
  // virtual, so a variant's own setup also runs from here.
  m_TotalCountDownTimer.Rewind(platform::GameClock::Time());
  FindSceneObjects();
  InitializeScene();
}

void CrossAdvertisementManagerBase::FindSceneObjects() {
  const platform::GameObject* root = m_UIRoot.Get();
  // Without a root every widget reference stays empty, and the later null checks turn the steps
  // into no-ops.
  if (root == nullptr) {
    platform::Log::Error("CrossAdvertisementManagerBase null == m_UIRoot");
    return;
  }
  m_GamePanel.Reset(SceneFind::ComponentFind<UiPanelHelper>(root, CONST_GamePanelPath));
  m_AdvertisementPanel.Reset(SceneFind::ComponentFind<UiPanelHelper>(root, CONST_AdvertisementPanelPath));
  m_Description.Reset(SceneFind::ComponentFind<platform::Label>(root, CONST_DescriptionPath));
  m_CountDownLabel.Reset(SceneFind::ComponentFind<platform::Label>(root, CONST_CountDownLabelPath));
  m_EndButton.Reset(SceneFind::ComponentFind<platform::Button>(root, CONST_EndButtonPath));
  m_IosStoreButton.Reset(SceneFind::ComponentFind<platform::Button>(root, CONST_IosStoreButtonPath));
  m_AndroidStoreButton.Reset(SceneFind::ComponentFind<platform::Button>(root, CONST_AndroidStoreButtonPath));
}

void CrossAdvertisementManagerBase::InitializeScene() {
  InitializeBackButton();
  SetupMarketButtons();
  if (UiPanelHelper* game = m_GamePanel.Get()) game->Show(true);
}

void CrossAdvertisementManagerBase::InitializeBackButton() {
  platform::Button* end = m_EndButton.Get();
  // Cleared before adding, since clearing afterwards would drop the new handler too.
  if (end != nullptr) end->Clicked().Clear();
  AddClick(end, [this] { TryPressBackButton(); });
  SetObjectActive(end, false);
  SetObjectActive(m_CountDownLabel.Get(), false);
}

// The store buttons open their store pages through their own bindings in the scene; the
// manager only adds that pressing one lets the player leave at once.
void CrossAdvertisementManagerBase::SetupMarketButtons() {
  for (platform::Button* store : {m_IosStoreButton.Get(), m_AndroidStoreButton.Get()}) {
    if (store == nullptr) continue;
    store->Clicked().Clear();
    AddClick(store, [this] { TryPressStoreButton(); });
  }
}

void CrossAdvertisementManagerBase::AddClick(platform::Button* button,
                                             platform::HandlerList<>::Handler handler) {
  if (button == nullptr) return;
  // The handler's id is kept with a weak button reference, because Remove needs the id and the
  // button may be destroyed before the manager.
  m_AddedClicks.emplace_back(platform::Weak<platform::Button>(button),
                             button->Clicked().Add(std::move(handler)));
}

void CrossAdvertisementManagerBase::DoDestroyManager() {
  for (auto& [button, id] : m_AddedClicks) {
    if (platform::Button* alive = button.Get()) alive->Clicked().Remove(id);
  }
  m_AddedClicks.clear();
}

void CrossAdvertisementManagerBase::TryPressStoreButton() {
  platform::Log::Info("TryPressStoreButton");
  // m_State is left alone, so the later step into ShownBack calls this again, which only repeats
  // the same visibility.
  SwitchShowBackButton();
}

// Leaving goes through the virtual ChangeScene; the base version only logs, so a variant has to
// supply the real scene change.
void CrossAdvertisementManagerBase::TryPressBackButton() { ChangeScene(); }

void CrossAdvertisementManagerBase::ChangeScene() { platform::Log::Info("ChangeScene"); }

void CrossAdvertisementManagerBase::ShowBanner() {
  if (UiPanelHelper* banner = m_AdvertisementPanel.Get()) banner->Show(true);
  SetObjectActive(m_CountDownLabel.Get(), true);
}

// The end button and the countdown label swap places: one appears as the other goes.
void CrossAdvertisementManagerBase::SwitchShowBackButton() {
  SetObjectActive(m_EndButton.Get(), true);
  SetObjectActive(m_CountDownLabel.Get(), false);
}

void CrossAdvertisementManagerBase::DoVictory() {}

// At most one step a frame, so each step's changes are seen for a frame before the next.
void CrossAdvertisementManagerBase::UpdateCheckChangeState() {
  const float left = LeftSec();
  // The comparisons are strict, so the banner comes once less than 20 s are left, not at exactly
  // 20. If a long frame jumps from 21 s left to 4, this update shows the banner and the next one
  // the end button.
  switch (m_State) {
    case CrossAdvertisementState::PlayingGame:
      if (left < CONST_BannerLeftSec) {
        ShowBanner();
        m_State = CrossAdvertisementState::ShownBanner;
      }
      break;
    case CrossAdvertisementState::ShownBanner:
      if (left < CONST_BackLeftSec) {
        SwitchShowBackButton();
        m_State = CrossAdvertisementState::ShownBack;
      }
      break;
    case CrossAdvertisementState::ShownBack:
      if (left < CONST_VictoryLeftSec) {
        DoVictory();
        m_State = CrossAdvertisementState::Victory;
      }
      break;
    case CrossAdvertisementState::Victory:
      break;
  }
  // Runs in every state, so the label's text stays current even while the label is hidden.
  UpdateCountDownLabel();
}

void CrossAdvertisementManagerBase::UpdateCountDownLabel() {
  // Rounds down to whole seconds: 19.9 s left reads "19", and the last second reads "0".
  if (platform::Label* label = m_CountDownLabel.Get())
    label->SetText(std::to_string(static_cast<int>(std::floor(LeftSec()))));
}

void CrossAdvertisementManagerBase::SetObjectActive(const platform::Component* component, bool active) {
  if (component != nullptr) component->GetGameObject().SetActive(active);
}

void CrossAdvertisementManagerBase::SetDescription(std::string_view key) {
  if (platform::Label* label = m_Description.Get()) label->SetText(platform::Localization::Get(key));
}

}  // namespace zantho

/*
 * Plays the tug of war on top of the base manager's timing. Each update first lets the base
 * advance the state, then draws a new item when the sample timer is due, then moves the units'
 * centre towards a ratio worked out from both scales and the elapsed time. A give button compares
 * its item with m_CurrentGivingSamplekey, the key shared by the draw and the buttons, and a match
 * grows that unit's scale, which feeds the next ratio. Leaving changes to the scene named in
 * LoadingSetting.
 */
#include "crosspromo/TarnwickCrossAdvertisementManager.h"

#include "crosspromo/TugOfWar.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/world/AudioSource.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"
#include "ui/SceneFind.h"

#include <algorithm>

namespace zantho {
void TarnwickCrossAdvertisementManager::Methods(platform::MethodList& m) {
  // Keeps the base's back and store operations bindable beside the two added here.
  CrossAdvertisementManagerBase::Methods(m);
  m("TryPressGiveShockElephantButton", [this] { TryPressGiveShockElephantButton(); });
  m("TryPressGiveBardButton", [this] { TryPressGiveBardButton(); });
}

void TarnwickCrossAdvertisementManager::DoInitializeManager() {
  // This call already runs the InitializeScene below, since that method is virtual; only the
  // sample timer is left to set up afterwards.
  CrossAdvertisementManagerBase::DoInitializeManager();
  // Due at once, so that an item is on offer from the first frame.
  m_SampleTimer.Rewind(platform::GameClock::Time());
  m_SampleTimer.Postpone(-m_SampleTimer.IntervalSec());
}

void TarnwickCrossAdvertisementManager::FindPlayObjects() {
  const platform::GameObject* root = UIRoot();
  m_UnitsCenter.Reset(SceneFind::ObjectFind(root, CONST_UnitsCenterPath));
  m_ShockElephant.Reset(SceneFind::ComponentFind<platform::Sprite>(root, CONST_ShockElephantPath));
  m_Bard.Reset(SceneFind::ComponentFind<platform::Sprite>(root, CONST_BardPath));
  m_CurrentSample.Reset(SceneFind::ComponentFind<platform::Sprite>(root, CONST_CurrentSamplePath));
  m_MovingSampleBackground.Reset(SceneFind::ObjectFind(root, CONST_MovingSampleBackgroundPath));
  m_MovingSample.Reset(SceneFind::ComponentFind<platform::Sprite>(root, CONST_MovingSamplePath));
  // The tween sits on the same object as the moving sprite, hence the same path.
  m_MovingSampleTweenPos.Reset(
      SceneFind::ComponentFind<platform::TweenPosition>(root, CONST_MovingSamplePath));
  m_GiveShockElephantButton.Reset(
      SceneFind::ComponentFind<platform::Button>(root, CONST_GiveShockElephantButtonPath));
  m_GiveBardButton.Reset(SceneFind::ComponentFind<platform::Button>(root, CONST_GiveBardButtonPath));
  m_UpAudio.Reset(SceneFind::ComponentFind<platform::AudioSource>(&GetGameObject(), CONST_UpAudioPath));
}

void TarnwickCrossAdvertisementManager::InitializeScene() {
  CrossAdvertisementManagerBase::InitializeScene();
  FindPlayObjects();
  if (platform::GameObject* centre = m_UnitsCenter.Get())
    centre->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  // Matches the starting values of m_ElephenScale and m_BardScale, so the drawn size and the
  // counted size both begin at 80.
  for (platform::Sprite* unit : {m_ShockElephant.Get(), m_Bard.Get()}) {
    if (unit != nullptr) unit->SetDimensions(CONST_UnitStartScale, CONST_UnitStartScale);
  }
  SetObjectActive(m_CurrentSample.Get(), false);
  SetObjectActive(m_MovingSample.Get(), false);
  SetDescription(LOCALIZEKEY_Introduction);
  AddClick(m_GiveShockElephantButton.Get(), [this] { TryPressGiveShockElephantButton(); });
  AddClick(m_GiveBardButton.Get(), [this] { TryPressGiveBardButton(); });
  if (platform::TweenPosition* flight = m_MovingSampleTweenPos.Get()) {
    // The flying item stays visible until its tween finishes, then hides itself for the next
    // flight.
    flight->Finished().Add(*this, [this] { SetObjectActive(m_MovingSample.Get(), false); });
  }
  // Gives the key a valid item until the first draw replaces it.
  m_CurrentGivingSamplekey = std::string(CONST_Bun);
}

void TarnwickCrossAdvertisementManager::UpdateCheckChangeState() {
  // The base goes first so that, in the frame the play is won, UpdateSample already sees Victory
  // and cannot show again the item that DoVictory has just hidden.
  CrossAdvertisementManagerBase::UpdateCheckChangeState();
  UpdateSample();
  UpdateTugOfWar();
}

// Once the play is won nothing is offered any more: the give buttons are gone.
void TarnwickCrossAdvertisementManager::UpdateSample() {
  if (m_State == CrossAdvertisementState::Victory) return;
  const float now = platform::GameClock::Time();
  if (!m_SampleTimer.IsReady(now)) return;
  // Restarts from the current time, so a late frame also delays the draws after it.
  m_SampleTimer.Rewind(now);
  // Each draw is independent, so the same item may come twice running. The key doubles as the
  // sprite name.
  m_CurrentGivingSamplekey = std::string(platform::Random::Range(0, 2) == 0 ? CONST_Bun : CONST_Emerald);
  if (platform::Sprite* sample = m_CurrentSample.Get()) {
    sample->SetSpriteName(m_CurrentGivingSamplekey);
    sample->GetGameObject().SetActive(true);
  }
}

void TarnwickCrossAdvertisementManager::UpdateTugOfWar() {
  const float jitter = platform::Random::Range(-TugOfWar::CONST_TieJitter, TugOfWar::CONST_TieJitter);
  const float target = TugOfWar::TargetRatio(m_ElephenScale, m_BardScale, ElapsedSec(), jitter);
  // Moves on from the current ratio using the frame's duration instead of jumping to the target,
  // which changes with the jitter on each update.
  m_CurrentUnitRatio = TugOfWar::MoveRatio(m_CurrentUnitRatio, target, platform::GameClock::DeltaTime());
  if (platform::GameObject* centre = m_UnitsCenter.Get()) {
    glm::vec3 position = centre->GetTransform().LocalPosition();
    // Only x is replaced; y and z keep their values. A ratio of 0 puts the centre at x 0, where
    // InitializeScene placed it.
    position.x = m_CurrentUnitRatio * TugOfWar::CONST_CentreTravel;
    centre->GetTransform().SetLocalPosition(position);
  }
}

void TarnwickCrossAdvertisementManager::TryPressGiveShockElephantButton() {
  GiveSample(CONST_Bun, m_ShockElephant.Get(), m_ElephenScale);
}

void TarnwickCrossAdvertisementManager::TryPressGiveBardButton() {
  GiveSample(CONST_Emerald, m_Bard.Get(), m_BardScale);
}

void TarnwickCrossAdvertisementManager::GiveSample(std::string_view wanted, platform::Sprite* unit,
                                                   std::int32_t& scale) {
  // A wrong item does nothing at all, not even a sound. A right one is not used up: three presses
  // during one offer take a unit from 80 to 83.
  if (m_CurrentGivingSamplekey != wanted) return;
  const platform::Sprite* offered = m_CurrentSample.Get();
  const platform::GameObject* space = m_MovingSampleBackground.Get();
  platform::Sprite* flying = m_MovingSample.Get();
  platform::TweenPosition* flight = m_MovingSampleTweenPos.Get();
  // The flight needs all five objects, but growth and sound below do not depend on it.
  if (offered != nullptr && unit != nullptr && space != nullptr && flying != nullptr && flight != nullptr) {
    const platform::Transform& field = space->GetTransform();
    flying->SetSpriteName(m_CurrentGivingSamplekey);
    // Both ends are converted from world positions into the field's local space, as the moving
    // item lies below the field. The end point is fixed at the press and does not follow the unit
    // if the centre moves on.
    flight->SetFrom(field.InverseTransformPoint(offered->GetTransform().Position()));
    flight->SetTo(field.InverseTransformPoint(unit->GetTransform().Position()));
    flying->GetGameObject().SetActive(true);
    // Rewinding first lets a press during a flight start it again from the offered item.
    flight->ResetToBeginning();
    flight->PlayForward();
  }
  // From 80 a unit reaches 120 after 40 gives; further ones still fly and sound but no longer grow
  // it.
  scale = std::min(scale + 1, CONST_UnitMaxScale);
  if (unit != nullptr) unit->SetDimensions(static_cast<float>(scale), static_cast<float>(scale));
  PlayUp();
}

void TarnwickCrossAdvertisementManager::PlayUp() {
  if (platform::AudioSource* up = m_UpAudio.Get()) up->Play();
}

void TarnwickCrossAdvertisementManager::ShowBanner() {
  CrossAdvertisementManagerBase::ShowBanner();
  SetDescription(LOCALIZEKEY_ShowBanner);
}

void TarnwickCrossAdvertisementManager::DoVictory() {
  CrossAdvertisementManagerBase::DoVictory();
  SetDescription(LOCALIZEKEY_Win);
  PlayUp();
  // Hides what could still be given; the end button shown earlier is untouched, so the player can
  // leave.
  SetObjectActive(m_GiveShockElephantButton.Get(), false);
  SetObjectActive(m_GiveBardButton.Get(), false);
  SetObjectActive(m_CurrentSample.Get(), false);
}

void TarnwickCrossAdvertisementManager::ChangeScene() {
  const std::string& target = LoadingSetting::s_CrossAdvertisementTarget;
  // An empty target falls back to the download scene.
  LoadingSetting::ChangeSceneBySceneName(target.empty() ? CONST_SceneDownload : std::string_view(target));
}

}  // namespace zantho

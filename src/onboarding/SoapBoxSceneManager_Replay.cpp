/*
 * Rebuilds a recorded street in one pass from a snapshot document. LateStart2 parses the document
 * and hands it to the Show methods: message line and options, then the customers, then dialog and
 * preacher, and last either the duel view or the clock and skill view. The customers have to be
 * made and named before the duel step, which finds its partner by name. Animators are held at
 * speed zero, and a recorded particle effect is paused by a delayed routine. The covering panel
 * comes last, and its close button leaves through LoadSceneRoom.
 */
#include "onboarding/SoapBoxSceneManager_Replay.h"

#include "data/ZanthoStaticData.h"
#include "onboarding/PlaybackDocument.h"
#include "platform/core/Transform.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/widgets/UiRect.h"
#include "platform/world/Animator.h"
#include "platform/world/ParticleSystem.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/SkillAnimationController.h"
#include "soapbox/SkillButtonController.h"
#include "soapbox/SkillTexts.h"
#include "soapbox/SoapBoxScenePaths.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/CustomerMaterialHelpers.h"
#include "ui/SceneFind.h"

#include <algorithm>

namespace zantho {

namespace {

// This name is handled apart in ShowCustomer: it switches the material through a helper instead of
// placing a particle effect.
constexpr std::string_view CONST_StoneEffectName = "Stone";

// A snapshot keeps the texts the session showed, the demonstration sample keys: a text
// that is no key is shown as it is.
std::string LocalizedOrAsIs(std::string_view keyOrText) {
  // An empty text comes back empty without a lookup, and ShowOptions makes no button for it.
  if (keyOrText.empty() || !platform::Localization::Exists(keyOrText)) return std::string(keyOrText);
  return platform::Localization::Get(keyOrText);
}

// Plays the recorded state (an Animator::StringToHash value; 0 for none) and holds it there.
void FreezeAnimation(platform::Animator* animator, int32_t stateHash, float normalizedTime) {
  if (animator == nullptr) return;
  // With hash 0 the Play is skipped, and the animator is stopped in whatever pose it already has.
  if (stateHash != 0) animator->Play(stateHash, 0, normalizedTime);
  animator->SetSpeed(0.0f);
}

}  // namespace

platform::Routine SoapBoxSceneManager_Replay::LateStart2() {
  const bool demo = ZanthoStaticData::s_DemoModeIsActive;
  // Both sources go through the same reader, so the demonstration sample must be written in the
  // same document format as the stored snapshot.
  const auto replay =
      ReadPlaybackDocument<SoapBoxReplayData>(demo ? GenerateADemoReplay() : ZanthoStaticData::s_ReplayData);
  ShowMessageLine(replay);
  ShowOptions(replay);
  for (const SoapBoxReplayCustomer& recorded : replay.Customers) ShowCustomer(recorded);
  ShowDialogAndPreacher(replay);
  // The two views exclude each other: a duel snapshot shows DisplaySec on the duel clock, any
  // other on the normal time label with the skill button.
  if (replay.IsInDuel) {
    ShowDuel(replay);
  } else {
    ShowClockAndSkill(replay);
  }
  ShowReplayBlockPanel();
  co_return;
}

void SoapBoxSceneManager_Replay::ShowMessageLine(const SoapBoxReplayData& replay) {
  if (m_MessageQueue == nullptr) return;
  m_MessageQueue->SetCurrentText(LocalizedOrAsIs(replay.MessageQueueCurrentText));
  m_MessageQueue->SetCurrentTextColor(replay.MessageQueueCurrentTextColor.ToColor());
  m_MessageQueue->SetCurrentTextPosition(replay.MessageQueueCurrentTextPosition.ToVec3());
}

void SoapBoxSceneManager_Replay::ShowOptions(const SoapBoxReplayData& replay) {
  for (const std::string& recorded : replay.StrategyStrings) {
    const std::string text = LocalizedOrAsIs(recorded);
    // Recorded entries without text are passed over, so there can be fewer buttons than entries in
    // StrategyStrings.
    if (!text.empty()) InitializeButton_Simple(text);
  }
  if (m_SingleAnswerPanel != nullptr) {
    m_SingleAnswerPanel->SetActive(replay.SingleAnswerIsShow);
    if (auto* rect = m_SingleAnswerPanel->GetComponent<platform::UiRect>())
      rect->SetAlpha(replay.SingleAnswerIsShow ? 1.0f : 0.0f);
  }
  // The grid is laid out once, after the buttons have been added.
  if (m_PlayerOptionGrid != nullptr) m_PlayerOptionGrid->Reposition();
  // The row slides in as at a session's first frame.
  if (m_PlayerOptionSlideIn != nullptr && !m_IsPlayerOptionTweened) {
    // The flag is set before the tween starts, so a later call finds it set and does not slide the
    // row in again.
    m_IsPlayerOptionTweened = true;
    m_PlayerOptionSlideIn->PlayForward();
  }
}

void SoapBoxSceneManager_Replay::ShowCustomer(const SoapBoxReplayCustomer& recorded) {
  SoapBoxCustomerAI* customer = InitializeCustomer_Simple(recorded.Prefab);
  // A customer that could not be made is skipped, and the rest of the snapshot is still shown.
  if (customer == nullptr) return;
  platform::GameObject& object = customer->GetGameObject();
  // ShowDuel compares this name with DuelCustomerName, so without it the recorded duel partner
  // could not be found.
  object.SetName(recorded.Name);
  if (platform::GameObject* widget = customer->UIWidget()) widget->SetName(recorded.Name);
  object.GetTransform().SetPosition(recorded.Position.ToVec3());
  object.GetTransform().SetRotation(recorded.Rotation.ToQuat());
  customer->UpdateUI(true);
  FreezeAnimation(object.GetComponentInChildren<platform::Animator>(), recorded.ClipName,
                  recorded.NormalizeTime);
  if (recorded.CurrentEffectName == CONST_StoneEffectName) {
    if (auto* stone = object.GetComponentInChildren<SoapBoxCutomerStoneMaterialHelper>())
      stone->TrySwitchToStone();
  } else if (!recorded.CurrentEffectName.empty()) {
    InitializeAEffectAt(*customer, recorded.CurrentEffectName);
  }
  // The recorded colour is applied after the possible switch to stone, so it is the last change
  // made to the look here.
  customer->SetMaterialColor(recorded.MaterialColor.ToColor());
}

void SoapBoxSceneManager_Replay::InitializeAEffectAt(SoapBoxCustomerAI& customer,
                                                     std::string_view effectName) {
  platform::GameObject* effect = customer.ShowEffect(effectName, true);
  // No effect object means there is nothing to still, as with a name that places nothing.
  if (effect == nullptr) return;
  if (auto* particles = effect->GetComponentInChildren<platform::ParticleSystem>())
    StartRoutine(PauseAfterSec(platform::Weak<platform::ParticleSystem>(particles), CONST_EffectStillSec));
}

platform::Routine SoapBoxSceneManager_Replay::PauseAfterSec(
    platform::Weak<platform::ParticleSystem> particles, float seconds) {
  // Pausing at once would hold the effect at its very start; the wait gives it time to develop,
  // one second when called from InitializeAEffectAt. The weak reference is read after the wait
  // because the particles may have been destroyed meanwhile.
  co_await platform::WaitSeconds(seconds);
  if (platform::ParticleSystem* alive = particles.Get()) alive->Pause();
}

void SoapBoxSceneManager_Replay::ShowDialogAndPreacher(const SoapBoxReplayData& replay) {
  if (replay.IsDialogActive && m_CustomerDialog != nullptr) {
    if (m_CustomerDialogText != nullptr) m_CustomerDialogText->SetText(replay.DialogContent);
    m_CustomerDialog->GetTransform().SetPosition(replay.DialogPosition.ToVec3());
  }
  // The preacher is posed whether or not a dialog was open in the snapshot.
  FreezeAnimation(m_PreacherAnimator, replay.MainCharacterClipName, replay.MainCharacterClipNormalizeTime);
}

void SoapBoxSceneManager_Replay::ShowDuel(const SoapBoxReplayData& replay) {
  // The loop runs to the end, so if two customers carry the recorded name the later one becomes
  // the partner. Without a match m_DuelCustomer is left as it was.
  for (const auto& entry : m_Customers) {
    SoapBoxCustomerAI* customer = entry.Get();
    if (customer != nullptr && customer->GetGameObject().Name() == replay.DuelCustomerName)
      m_DuelCustomer.Reset(customer);
  }
  // The partner is set before the switch, the same order the tutorial's duel offer uses.
  SwitchToDuelUI();
  // A recorded time below zero is shown as zero: -0.02 becomes 0, while 3.5 stays 3.5.
  ShowDuelClock(std::max(0.0f, replay.DisplaySec));
}

void SoapBoxSceneManager_Replay::ShowClockAndSkill(const SoapBoxReplayData& replay) {
  SwitchToNormalUI();
  ShowTimeLabel(replay.DisplaySec);
  if (SkillButtonController* skill = m_SkillButtonController) {
    // The recorded button: it neither counts down nor fills any further.
    skill->SetEnabled(false);
    if (!replay.HasSkill) skill->ShowUI(false);
    skill->HasSkill = replay.HasSkill;
    skill->UpdateButtonText(platform::Localization::Get(SkillTexts::LOCALIZEKEY_InActive));
    skill->SetButtonInteractive(replay.ButtonInteractive);
    skill->ShowUI(true);
    skill->UpdateFillAmount(replay.FillAmount);
  }
  if (replay.IsShowSkillAnim && m_SkillAnimController != nullptr) {
    m_SkillAnimController->SetSkillName(replay.SkillName);
    m_SkillAnimController->SetSkillCall(replay.SkillCall);
    m_SkillAnimController->ShowUI(true, false);
  }
}

void SoapBoxSceneManager_Replay::ShowReplayBlockPanel() {
  if (m_ReplayPanel != nullptr) m_ReplayPanel->SetActive(false);
  // Without the panel there is no close button to connect, so the method logs the error and ends;
  // the street already built stays on show.
  if (m_ReplayBlockPanel == nullptr) {
    platform::Log::Error("null == m_ReplayBlockPanel");
    return;
  }
  m_ReplayBlockPanel->SetActive(true);
  if (auto* panel = m_ReplayBlockPanel->GetComponent<platform::UiRect>()) panel->SetAlpha(1.0f);
  // Each call adds another click handler, so this should run once per scene; LateStart2 calls it
  // once, at its end.
  if (auto* close = SceneFind::ComponentFind<platform::Button>(m_ReplayBlockPanel,
                                                               soapbox_paths::ReplayBlockCloseButton))
    close->Clicked().Add(*this, [this] { LoadSceneRoom(); });
}

}  // namespace zantho

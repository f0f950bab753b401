// A snapshot of the session's screen, kept as JSON in the registry for the room to replay.

#include "data/ZanthoStaticData.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/world/Animator.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/SkillAnimationController.h"
#include "soapbox/SkillButtonController.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxSessionRecords.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <charconv>
#include <string>

namespace zantho {

namespace {

constexpr std::string_view CONST_StoneEffectName = "Stone";

// The number a label shows; 0 when it shows none.
float ShownNumber(const platform::Label* label) {
  if (label == nullptr) return 0.0f;
  const std::string& text = label->Text();
  float value = 0.0f;
  // Reads the leading number without throwing and ignores what follows: "45s" gives 45 and "1:30"
  // gives 1. Text that starts with a letter or a space gives 0.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0.0f;
}

// Copies everything into plain values, so the record stays valid after the listener is destroyed.
SoapBoxReplayCustomer SnapshotOf(const SoapBoxCustomerAI& customer) {
  SoapBoxReplayCustomer shot;
  const platform::GameObject& object = customer.GetGameObject();
  shot.Name = object.Name();
  shot.Prefab = customer.m_Data.PrefabName;
  shot.Position = RecordVector3::From(object.GetTransform().Position());
  shot.Rotation = RecordQuaternion::From(object.GetTransform().Rotation());
  shot.MaterialColor = RecordColor::From(customer.GetMaterialHelperColor());
  if (const platform::Animator* animator = object.GetComponentInChildren<platform::Animator>()) {
    // Despite the field's name this is the animator's state hash; together with the normalized
    // time it fixes the exact pose. Without an animator both fields keep their defaults.
    shot.ClipName = animator->CurrentStateHash();
    shot.NormalizeTime = animator->NormalizedTime();
  }
  // The state wins over the effect object: a listener in EndInActive is recorded as "Stone" even
  // if m_CurrentEffect still points to something.
  if (customer.IsState(SoapBoxCustomerState::EndInActive)) {
    shot.CurrentEffectName = CONST_StoneEffectName;
  } else if (const platform::GameObject* effect = customer.m_CurrentEffect.Get()) {
    shot.CurrentEffectName = effect->Name();
  }
  return shot;
}

}  // namespace

void SoapBoxSceneManager::TryTakeReplayInfo() {
  platform::Log::Warning("TryTakeReplayInfo");
  // Starts with default values, and each part below is filled only if its object exists, so a
  // snapshot can be taken from a partly built scene.
  SoapBoxReplayData replay;
  if (m_MessageQueue != nullptr) {
    replay.MessageQueueCurrentText = m_MessageQueue->CurrentText();
    replay.MessageQueueCurrentTextPosition = RecordVector3::From(m_MessageQueue->CurrentTextPosition());
    replay.MessageQueueCurrentTextColor = RecordColor::From(m_MessageQueue->CurrentTextColor());
  }
  for (const platform::Button* button : m_Buttons) {
    // After a press the options not chosen remain in m_Buttons but are hidden; the check keeps
    // them out, as the player no longer sees them.
    if (button == nullptr || !button->GetGameObject().ActiveInHierarchy()) continue;
    const platform::Label* label = button->GetGameObject().GetComponentInChildren<platform::Label>();
    if (label != nullptr && !label->Text().empty()) replay.StrategyStrings.push_back(label->Text());
  }
  for (const auto& entry : m_Customers) {
    // Listeners already gone are skipped, so places in the record need not match places in
    // m_Customers.
    if (const SoapBoxCustomerAI* customer = entry.Get()) replay.Customers.push_back(SnapshotOf(*customer));
  }
  if (m_SingleAnswerPanel != nullptr && m_SingleAnswerPanel->ActiveInHierarchy()) {
    const platform::UiRect* rect = m_SingleAnswerPanel->GetComponent<platform::UiRect>();
    // An active panel can still be faded out completely, and alpha 0 counts as not shown. A panel
    // without a UiRect has no alpha to ask and counts as shown.
    replay.SingleAnswerIsShow = rect == nullptr || rect->FinalAlpha() != 0.0f;
  }
  replay.IsDialogActive = m_CustomerDialogIng;
  if (m_CustomerDialogText != nullptr) replay.DialogContent = m_CustomerDialogText->Text();
  if (m_CustomerDialog != nullptr)
    replay.DialogPosition = RecordVector3::From(m_CustomerDialog->GetTransform().Position());
  if (m_CustomerDialogSprite != nullptr) replay.DialogSpriteName = m_CustomerDialogSprite->SpriteName();
  if (m_PreacherAnimator != nullptr) {
    replay.MainCharacterClipName = m_PreacherAnimator->CurrentStateHash();
    replay.MainCharacterClipNormalizeTime = m_PreacherAnimator->NormalizedTime();
  }
  replay.IsInDuel = IsInDuelMode();
  if (const SoapBoxCustomerAI* partner = m_DuelCustomer.Get())
    replay.DuelCustomerName = partner->GetGameObject().Name();
  // A duel takes the time left from its timer. Otherwise the number is read back from the label,
  // so the record has what was on screen: a label showing "37" gives 37.
  replay.DisplaySec = replay.IsInDuel ? m_DuelTimer.RemainingTime(platform::GameClock::Time(), true)
                                      : ShownNumber(m_TimeLabel);
  if (const SkillButtonController* skill = m_SkillButtonController) {
    replay.HasSkill = skill->HasSkill;
    replay.ButtonInteractive = skill->ButtonInteractive();
    replay.FillAmount = skill->FillAmount();
  }
  // An active timer stands for the skill animation being on screen; the banner's texts are stored
  // regardless of it.
  replay.IsShowSkillAnim = m_CurrentSkillElapsedTimer.IsActive();
  if (const SkillAnimationController* banner = m_SkillAnimController) {
    replay.SkillName = banner->SkillName();
    replay.SkillCall = banner->SkillCall();
  }
  // Written in one step at the end, replacing the snapshot before it, so only the latest is kept.
  ZanthoStaticData::s_ReplayData = platform::ToJsonText(replay);
}

}  // namespace zantho

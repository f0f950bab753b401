// The equipped skill in a session: its button, its follower cost, its active time and
// what it does once to the passers-by present when it is used.

#include "data/ZanthoSkill.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Localization.h"
#include "platform/world/AudioSource.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SkillAnimationController.h"
#include "soapbox/SkillButtonController.h"
#include "soapbox/SkillTexts.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxScenePaths.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/SceneFind.h"

#include <string>

namespace zantho {

namespace {

float Now() { return platform::GameClock::Time(); }

std::string Localized(std::string_view key) { return platform::Localization::Get(key); }

// The registry's weighted follower counts seen as a player's followers, so the skill
// table's own conditions rule decides.
struct WeightedFollowers {
  // A kind without an entry counts as 0. The registry holds one number per kind, so the minimum
  // level has no influence here.
  int32_t SummarizeFollowerNumber(std::string_view kind, int /*minLevel*/) const {
    const auto found = ZanthoStaticData::s_WightedFollowerNum.find(std::string(kind));
    return found == ZanthoStaticData::s_WightedFollowerNum.end() ? 0 : found->second;
  }
};

// The result points into the static table and is null for an unknown key, so callers test it
// before use.
const ZanthoSkillSetting* FindSkill(std::string_view key) {
  const auto found = ZanthoStaticData::m_SkillSetting.find(std::string(key));
  return found == ZanthoStaticData::m_SkillSetting.end() ? nullptr : &found->second;
}

// Present and not already on its way out.
bool IsInPlay(const SoapBoxCustomerAI& customer) {
  // The pending-destroy test is needed beside the states, because an object can be marked for
  // removal while its state is none of the three.
  return !customer.IsState(SoapBoxCustomerState::VictoryEnter) &&
         !customer.IsState(SoapBoxCustomerState::WaitVictoryAnimation) &&
         !customer.IsState(SoapBoxCustomerState::EndDestroy) && !customer.GetGameObject().IsPendingDestroy();
}

bool IsFemale(const SoapBoxCustomerAI& customer) { return customer.m_Data.m_RoleAttribute.Female != 0; }

}  // namespace

// Looks up the two controllers and prepares the timers that the other skill methods rely on, so it
// has to run before them. Without the interface root it returns early and sets none of these.
void SoapBoxSceneManager::InitializeSkillButton() {
  platform::GameObject* ui = m_UIRoot.Get();
  if (ui == nullptr) {
    platform::Log::Error("null == m_UIRoot");
    return;
  }
  m_SkillButtonController =
      SceneFind::ComponentFind<SkillButtonController>(ui, soapbox_paths::SkillButtonZone);
  m_SkillAnimController =
      SceneFind::ComponentFind<SkillAnimationController>(ui, soapbox_paths::SkillAnimationZone);

  const std::string& key = ZanthoStaticData::PlayerData().EquippedSkillKey;
  // Equipped means only that a key is stored. The current skill and its times are set further
  // down, and only if the table has a row for that key.
  const bool equipped = !key.empty();
  float activeSec = 0.0f;
  if (equipped) {
    const std::string name = Localized(std::string(SkillTexts::LOCALIZEKEY_NamePrefix) + key);
    if (m_SkillButtonController != nullptr) m_SkillButtonController->UpdateSkillName(name);
    if (m_SkillAnimController != nullptr) {
      m_SkillAnimController->SetSkillName(name);
      m_SkillAnimController->SetSkillCall(Localized(std::string(SkillTexts::LOCALIZEKEY_CallPrefix) + key));
    }
    if (const ZanthoSkillSetting* skill = FindSkill(key)) {
      if (m_SkillButtonController != nullptr) {
        m_SkillButtonController->UpdateButtonText(Localized(SkillTexts::LOCALIZEKEY_ActiveButton));
        m_SkillButtonController->ShowActiveButton(false);
      }
      m_CurrentSkill = key;
      m_CurrentSkillCoolDownTime = skill->CooldownTime;
      activeSec = skill->ElapsedTime;
      m_CurrentSkillElapsedTimer = CountDownTimer(activeSec);
    } else {
      platform::Log::Warning("InitializeSkillButton() no skill setting for " + key);
    }
  }
  // The reminder waits for the cool-down, the active time and the idle allowance together. With a
  // cool-down of 20 and an active time of 10, it falls due 30 plus CONST_SkillButtonNotUsedSec
  // after this call.
  m_SkillButtonNotUsedTimer =
      CountDownTimer(m_CurrentSkillCoolDownTime + activeSec + CONST_SkillButtonNotUsedSec);
  m_SkillButtonNotUsedTimer.Rewind(Now());
  m_SkillButtonNotUsedTimer.Active(equipped);
  // One shake lasts a second. The timer stays off until CheckSkillButtonNotUsed starts it.
  m_SkillButtonShakeTimer = CountDownTimer(1.0f);
  m_SkillButtonShakeTimer.Active(false);
  if (m_SkillButtonController != nullptr) m_SkillButtonController->HasSkill = equipped;
}

void SoapBoxSceneManager::ShowSkillButton(bool show) {
  if (m_SkillButtonController != nullptr) m_SkillButtonController->ShowUI(show);
}

// Decides what follows an active phase. If the remaining followers can pay for another use the
// cool-down starts, otherwise the button is disabled with a notice and no count begins. Followers
// won later change nothing on the button until this is called again.
void SoapBoxSceneManager::CheckSkillUIFollowerEnough() {
  if (CheckIfAbleToUseSkill(m_CurrentSkill)) {
    StartCountDownSkill();
    return;
  }
  if (m_SkillButtonController == nullptr) return;
  m_SkillButtonController->UpdateButtonText(Localized(SkillTexts::LOCALIZEKEY_FollowerNotEnough));
  m_SkillButtonController->ShowActiveButton(false);
  m_SkillButtonController->DisableUI();
}

// The controller does the counting. TryPressSkillButton later asks it through IsReady and
// IsCounting whether the wait is over.
void SoapBoxSceneManager::StartCountDownSkill() {
  if (m_SkillButtonController == nullptr) return;
  m_SkillButtonController->StartCountTimer(m_CurrentSkillCoolDownTime);
  m_SkillButtonController->DisableUI();
  m_SkillButtonController->UpdateButtonText(Localized(SkillTexts::LOCALIZEKEY_NotReady));
  m_SkillButtonController->ShowActiveButton(false);
}

bool SoapBoxSceneManager::CheckIfAbleToUseSkill(std::string_view key) const {
  const ZanthoSkillSetting* skill = FindSkill(key);
  // An empty registry refuses every skill, even one whose conditions would ask for no followers.
  if (skill == nullptr || ZanthoStaticData::s_WightedFollowerNum.empty()) return false;
  return skill->CheckIsAbleToActiveSkill(WeightedFollowers{}, ZanthoStaticData::CustomerNames());
}

// Takes the price of one use from the weighted counts. With an either-condition a single kind pays
// the whole amount, otherwise each listed kind pays its own share. The second way does not look at
// the balance, so CheckIfAbleToUseSkill must have agreed first.
void SoapBoxSceneManager::ReduceFollowers(std::string_view key) {
  const ZanthoSkillSetting* skill = FindSkill(key);
  if (skill == nullptr) return;
  auto& weighted = ZanthoStaticData::s_WightedFollowerNum;
  if (skill->EitherCondition != 0) {
    int* payer = nullptr;
    for (const std::string& kind : ZanthoStaticData::CustomerNames()) {
      const auto found = weighted.find(kind);
      if (found == weighted.end() || found->second < skill->EitherCondition) continue;
      // The largest count that can afford the price pays. With a price of 5 and counts of 3, 8 and
      // 6, the 3 is skipped and the 8 drops to 3. On a tie the kind named first stays the payer.
      // The pointer remains valid because the loop inserts nothing into the map.
      if (payer == nullptr || found->second > *payer) payer = &found->second;
    }
    if (payer == nullptr) {
      platform::Log::Warning("!hasMaxFollower");
      return;
    }
    *payer -= skill->EitherCondition;
    return;
  }
  for (const auto& [kind, needed] : skill->Conditions) {
    // The index operator would create a missing kind at 0 and push it below zero, which is why the
    // check has to come before. Needs of 0 are skipped and so create no entry.
    if (needed > 0) weighted[kind] -= needed;
  }
}

// Runs one use of the skill in a fixed order: refuse or accept, stop the reminder, take the
// followers, start the active time, then act on the passers-by. Both refusals come before anything
// is changed, so a rejected tap costs nothing.
void SoapBoxSceneManager::TryPressSkillButton() {
  // The pause and end panels shade the button but do not take its taps; after the end the
  // followers spent would leave the record. Still counting: the fill may show full a frame
  // before the cool-down is over.
  if (IsPause() || m_SkillButtonController == nullptr || !m_SkillButtonController->IsReady() ||
      m_SkillButtonController->IsCounting() || m_CurrentSkillElapsedTimer.IsActive()) {
    return;
  }
  if (!CheckIfAbleToUseSkill(m_CurrentSkill)) {
    platform::Log::Info("Not enough follower");
    return;
  }
  // With both timers off, CheckSkillButtonNotUsed no longer reaches its own restore. The rotation
  // is therefore put back here, or a shake cut short would leave the button tilted.
  m_SkillButtonNotUsedTimer.Active(false);
  m_SkillButtonShakeTimer.Active(false);
  m_SkillButtonController->RestoreButtonRotation();

  ReduceFollowers(m_CurrentSkill);

  m_SkillButtonController->UpdateButtonText(Localized(SkillTexts::LOCALIZEKEY_InActive));
  m_SkillButtonController->ShowActiveButton(true);
  m_SkillButtonController->SetButtonInteractive(false);
  m_CurrentSkillElapsedTimer.Rewind(Now());
  m_CurrentSkillElapsedTimer.Active(true);
  // The CheckSkillIs... tests take no key, so the active skill is published before
  // CheckSkillOnCustomer asks them.
  SoapBoxCalculation::s_ActiveSkill = m_CurrentSkill;

  CheckSkillOnCustomer();
  if (m_FlameAudio != nullptr) m_FlameAudio->Play();
  if (m_SkillAnimController != nullptr) m_SkillAnimController->ShowUI(true, true);
}

// Meant to be polled. Switching the timer off makes the end happen once per use, and it also lifts
// the block that TryPressSkillButton puts on a second press during the active time.
void SoapBoxSceneManager::CheckSkillElapsedEnd() {
  if (!m_CurrentSkillElapsedTimer.IsActive() || !m_CurrentSkillElapsedTimer.IsReady(Now())) return;
  SoapBoxCalculation::s_ActiveSkill.clear();
  m_CurrentSkillElapsedTimer.Active(false);
  CheckSkillUIFollowerEnough();
}

void SoapBoxSceneManager::CheckSkillButtonNotUsed() {
  const float now = Now();
  if (m_SkillButtonNotUsedTimer.IsActive() && m_SkillButtonNotUsedTimer.IsReady(now)) {
    // Rewinding instead of switching off makes the reminder come back after another full wait if
    // the button is still not pressed.
    m_SkillButtonNotUsedTimer.Rewind(now);
    m_SkillButtonShakeTimer.Rewind(now);
    m_SkillButtonShakeTimer.Active(true);
    if (m_SkillButtonController != nullptr) m_SkillButtonController->StartButtonRotation();
  }
  // The shake was rewound with the same time value above, so it does not end in the call that
  // started it.
  if (m_SkillButtonShakeTimer.IsActive() && m_SkillButtonShakeTimer.IsReady(now)) {
    m_SkillButtonShakeTimer.Active(false);
    if (m_SkillButtonController != nullptr) m_SkillButtonController->RestoreButtonRotation();
  }
}

// Acts once on those present at the moment of use; it does not touch anyone who arrives later. The
// chain runs at most one branch, and a skill that matches none of them has no effect here.
void SoapBoxSceneManager::CheckSkillOnCustomer() {
  // The age skills: who does not fit the age and is only walking by leaves, the rest pay double.
  const auto ageSkill = [this](bool (*fits)(const RoleAttribute&)) {
    // DestroyCustomer is called while this loop walks m_Customers, so it must not add or remove
    // list elements. The same holds for CollectCustomer in the sweep below.
    for (const platform::Weak<SoapBoxCustomerAI>& weak : m_Customers) {
      SoapBoxCustomerAI* customer = weak.Get();
      if (customer == nullptr || !IsInPlay(*customer)) continue;
      if (customer->IsPatrolling() && !fits(customer->m_Data.m_RoleAttribute)) {
        DestroyCustomer(*customer);
      } else {
        // This also reaches someone of the wrong age who has already stopped walking. The doubling
        // is stored in the customer's own data, so a second use multiplies again: 30 becomes 60,
        // then 120.
        customer->m_Data.Cash *= 2;
      }
    }
  };
  // The rest: who matches leaves or is collected, the others may rise by 10.
  const auto sweep = [this](bool (*matches)(const SoapBoxCustomerAI&), bool collect, bool raiseOthers) {
    for (const platform::Weak<SoapBoxCustomerAI>& weak : m_Customers) {
      SoapBoxCustomerAI* customer = weak.Get();
      if (customer == nullptr || !IsInPlay(*customer)) continue;
      if (!matches(*customer)) {
        // A recognition of 45 becomes 55. The sum is not capped at this point.
        if (raiseOthers) customer->SetRecognitionQuietly(customer->CurrentRecognition() + 10.0f);
      } else if (collect) {
        // Recognition is lifted to the collecting threshold first, so the customer already stands
        // at that value when CollectCustomer runs.
        customer->SetRecognitionQuietly(SoapBoxCustomerAI::CONST_RECOGNITION_CAN_BE_COLLECT);
        CollectCustomer(*customer, true);
      } else {
        DestroyCustomer(*customer);
      }
    }
  };

  if (SoapBoxCalculation::CheckSkillIsYoungProtestor()) {
    // The helpers take plain function pointers, so the lambdas passed to them cannot capture
    // anything.
    ageSkill([](const RoleAttribute& role) { return role.Young != 0; });
  } else if (SoapBoxCalculation::CheckSkillIsAlpha()) {
    ageSkill([](const RoleAttribute& role) { return role.Adult != 0; });
  } else if (SoapBoxCalculation::CheckSkillIsOldIdiom()) {
    ageSkill([](const RoleAttribute& role) { return role.Old != 0; });
  } else if (SoapBoxCalculation::CheckSkillIsWomanHater()) {
    // Matching customers leave and the others gain recognition.
    sweep(&IsFemale, false, true);
  } else if (SoapBoxCalculation::CheckSkillIsGenerationProtester()) {
    sweep([](const SoapBoxCustomerAI& c) { return c.m_Data.m_RoleAttribute.Young != 0; }, false, true);
  } else if (SoapBoxCalculation::CheckSkillIsOldIndustry()) {
    // Matching customers are collected and the others stay unchanged.
    sweep([](const SoapBoxCustomerAI& c) { return c.m_Data.m_RoleAttribute.Old != 0; }, true, false);
  } else if (SoapBoxCalculation::CheckSkillIsGigolo()) {
    sweep(&IsFemale, true, false);
  }
}

}  // namespace zantho

// Saying an option: the press, the cancel, the pressed button's animation, and the
// player's answer speed.

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SoapBoxButtonId.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numeric>

namespace zantho {

namespace {

constexpr std::string_view CONST_PreacherAgreePrefix = "Agree";
constexpr int CONST_PreacherAgreeVariants = 3;
constexpr float CONST_AgreeSec = 1.0f;
constexpr float CONST_ShowGridAgainSec = 0.1f;
constexpr float CONST_GridGlideSec = 1.0f;

}  // namespace

void SoapBoxSceneManager::TryPressPlayerOption(int buttonId) {
  // The pause and end panels shade the row but do not take its taps.
  if (m_SelectedButton != nullptr || IsPause()) return;
  const float now = platform::GameClock::Time();
  // Measured from the moment ClearAndPickNewButtons dealt the row, so time spent holding an option
  // counts as thinking time.
  const float answerSec = now - m_PlayerOptionShowTime;
  // Only an answer slower than the limit changes the scale here; a quicker one leaves it as it
  // was.
  if (answerSec > ZanthoConstant::CONST_SoapBoxPressOptionThinkerSec)
    m_ElapsedTimeScale = ZanthoConstant::CONST_SoapBoxPressOptionThinkerSpeed;
  m_PlayerPressOptionElapsedSecVec.push_back(answerSec);
  if (m_PressAudio != nullptr) m_PressAudio->Play();

  // The button carries an id, not a place in the bank. An unknown id comes back as -1 and is
  // caught by the range check.
  const int bankIndex = BankIndexOfButton(buttonId);
  if (bankIndex < 0 || bankIndex >= static_cast<int>(m_TalkStrategyBank.size())) {
    platform::Log::Warning("TryPressPlayerOption() false == m_IndexMap.ContainsKey");
    return;
  }
  if (IsInDuelMode()) m_DuelConnectionTimer.Rewind(now);

  const TalkStrategy& line = m_TalkStrategyBank[static_cast<size_t>(bankIndex)];
  ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  // The use counter rises with every press of a typed line, whereas the used list below takes each
  // content key once, in order of first use.
  if (line.m_Type != SoapBoxStrategy::Undefined)
    player.m_PlayerDataAchievement.IncrementStrategyUseTimes(EnumToString(line.m_Type));
  auto& used = player.m_UsedStrategyList;
  if (std::find(used.begin(), used.end(), line.m_ContentKey) == used.end()) used.push_back(line.m_ContentKey);

  ManipulateStrategyInShownMap(line);

  // Asked before the line is applied, so this money depends on the crowd as it stood before
  // reacting to the press.
  const int charmMoney = SoapBoxCalculation::CheckCharmKingCollectMoney(m_Customers);
  if (charmMoney > 0) {
    if (m_CollectAudio != nullptr) m_CollectAudio->Play();
    AddMoneyNumber(charmMoney);
  }

  if (IsInDuelMode()) {
    ApplyActionOnDuelCustomer(line);
  } else {
    // The spots are turned before the line works on the crowd, so any listener reacting to it
    // meets the updated order.
    RotateStandingSpotsWhenTaken();
    ApplyActionOnCustomers(line);
    CheckPlayerDataEffect();
  }

  const std::string pressedName = std::to_string(buttonId);
  // The other buttons are hidden but stay in m_Buttons; ClearButtons moves them to the recycle
  // list at the next refill. Setting m_SelectedButton blocks further presses, holds, cancels and
  // refills until the animation routine clears it.
  for (platform::Button* button : m_Buttons) {
    if (button->GetGameObject().Name() == pressedName) {
      m_SelectedButton = button;
    } else {
      button->GetGameObject().SetActive(false);
    }
  }
  if (m_SelectedButton != nullptr) StartRoutine(StartSelectedButtonAnimation(true));
}

void SoapBoxSceneManager::TryPressCurrentPlayerPlayerOption() {
  if (m_SelectedButton != nullptr || m_Buttons.empty()) return;
  // Takes the first button of the row and goes through the normal press, which also does the pause
  // check.
  TryPressPlayerOption(ParseButtonId(m_Buttons.front()->GetGameObject().Name()));
}

void SoapBoxSceneManager::TryCancelCurrentPlayerPlayerOption() {
  if (m_SelectedButton != nullptr || m_Buttons.empty() || IsPause()) return;
  // A cancel uses up the first button like a press does, but applies no line and records no answer
  // time.
  m_SelectedButton = m_Buttons.front();
  StartRoutine(StartSelectedButtonAnimation(false));
}

platform::Routine SoapBoxSceneManager::StartSelectedButtonAnimation(bool agree) {
  platform::Button* selected = m_SelectedButton;
  platform::GameObject* gridObject =
      m_PlayerOptionGrid != nullptr ? &m_PlayerOptionGrid->GetGameObject() : nullptr;
  // Must come before the grid is hidden, or the pressed button would disappear together with its
  // parent.
  selected->GetGameObject().SetParent(m_PlayerOptionBankParent, true);
  if (gridObject != nullptr) gridObject->SetActive(false);
  if (!IsInDuelMode()) ShowSkillButton(false);

  if (agree) {
    if (m_PreacherAnimator != nullptr) {
      // The upper bound is exclusive, so the states played are Agree0, Agree1 and Agree2.
      const int variant = platform::Random::Range(0, CONST_PreacherAgreeVariants);
      m_PreacherAnimator->Play(std::string(CONST_PreacherAgreePrefix) + std::to_string(variant));
    }
    co_await platform::WaitSeconds(CONST_AgreeSec);
  }

  selected->GetGameObject().SetActive(false);
  // Taking the button out leaves the row below m_MaxButtonNumber, which is what lets
  // CheckAndAddStrategyButton deal a new row later.
  std::erase(m_Buttons, selected);
  // A button listed twice for recycling would be handed out for two options at once, hence the
  // search first.
  if (std::find(m_RecycleButtons.begin(), m_RecycleButtons.end(), selected) == m_RecycleButtons.end())
    m_RecycleButtons.push_back(selected);
  if (gridObject != nullptr) gridObject->SetActive(true);
  co_await platform::WaitSeconds(CONST_ShowGridAgainSec);

  if (m_PlayerOptionGrid != nullptr) {
    m_PlayerOptionGrid->SetAnimateSmoothly(true);
    m_PlayerOptionGrid->Reposition();
  }
  co_await platform::WaitSeconds(CONST_GridGlideSec);
  if (m_PlayerOptionGrid != nullptr) m_PlayerOptionGrid->SetAnimateSmoothly(false);
  // Releases the lock. A press holds it for about 1.0 + 0.1 + 1.0 = 2.1 seconds, a cancel for 1.1,
  // since it skips the first wait.
  m_SelectedButton = nullptr;
}

void SoapBoxSceneManager::ManipulateStrategyInShownMap(const TalkStrategy& line) {
  if (m_CustomerTemplateData == nullptr) return;
  const int kindCount = static_cast<int>(m_CustomerTemplateData->size());
  int favourite = -1;
  float best = 0.0f;
  for (int k = 0; k < kindCount; ++k) {
    const float buff = SoapBoxCalculation::CalculateRecognitionBuff(
        (*m_CustomerTemplateData)[static_cast<size_t>(k)], line, false, false);
    // Starting from 0 with a strict comparison means a kind must truly like the line, and the
    // earlier of two equals wins. Buffs of 0.2, 0.5 and 0.5 make kind 1 the favourite, so the
    // counts of kinds 0 and 2 rise. If no buff is positive, all counts rise.
    if (buff > best) {
      best = buff;
      favourite = k;
    }
  }
  for (int k = 0; k < kindCount; ++k) {
    if (k != favourite) ++m_CustomerShownTimeMap[k];
  }
}

void SoapBoxSceneManager::RotateStandingSpotsWhenTaken() {
  auto& ring = SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition;
  if (ring.empty()) return;
  // A copy, because pop_front would leave a reference to the front element dangling before it is
  // pushed back.
  const glm::vec3 first = ring.front();
  for (const auto& customer : m_Customers) {
    const SoapBoxCustomerAI* ai = customer.Get();
    if (ai == nullptr) continue;
    if (glm::distance(ai->GetTransform().Position(), first) < CONST_StandingSpotTakenDistance) {
      // At most one turn per call: with A taken, A B C becomes B C A, and B is not tested until
      // the next call.
      ring.pop_front();
      ring.push_back(first);
      return;
    }
  }
}

void SoapBoxSceneManager::SummirizePressOptionTime() {
  const auto& times = m_PlayerPressOptionElapsedSecVec;
  // Returning early avoids a division by zero and leaves both flags from before untouched.
  if (times.empty()) return;
  const float mean = std::accumulate(times.begin(), times.end(), 0.0f) / static_cast<float>(times.size());
  ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  // Both flags are written every time, so an old true is cleared. A mean between the two limits,
  // or exactly on one, sets neither for that limit.
  player.IsThinker = mean > ZanthoConstant::CONST_SoapBoxPressOptionThinkerSec;
  player.IsExpert = mean < ZanthoConstant::CONST_SoapBoxPressOptionExpertSec;
}

}  // namespace zantho

// A line said to the crowd: listeners on fire are collected with rising combo numbers,
// the others hear it and one of them may answer. Collected passers-by pay through a
// flying coin.

#include "data/ZanthoStaticData.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/world/AudioSource.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxScenePaths.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/ReplacePlaceholder.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zantho {

namespace {

constexpr std::string_view CONST_ComboCollectKey = "SoapBox.MessageQueue.ComboCollect";
constexpr std::string_view CONST_CustomerCollectedKey = "SoapBox.MessageQueue.CustomerCollected";
constexpr std::string_view CONST_CustomerDisplayNameKey = "CustomerDisplayName.";

}  // namespace

void SoapBoxSceneManager::ApplyActionOnCustomers(const TalkStrategy& line) {
  // Worked out once per line and ahead of the loop, so the crowd shares one result instead of
  // getting a new one per listener.
  SoapBoxCalculation::s_ConvincingFlag =
      SoapBoxCalculation::CalculateConvincing(ZanthoStaticData::PlayerData().Convincing);
  int combo = 0;
  for (size_t i = 0; i < m_Customers.size(); ++i) {
    SoapBoxCustomerAI* ai = m_Customers[i].Get();
    if (ai == nullptr) continue;
    if (ai->CanBeCollect() && !IsInDuelMode()) {
      // Numbers follow list order, so three listeners ready to be collected get 1, 2 and 3. The
      // number is set before CollectCustomer so that it is in place when the collecting starts.
      // These listeners skip the line itself.
      ai->m_Combo = ++combo;
      CollectCustomer(*ai, false);
      continue;
    }
    // Comes before the answer check because IsStanby and LastRecognitionDiff are meant to be read
    // after the line has had its effect.
    ai->TryApplyStrategy(line);
    const float roll = platform::Random::Range(0.0f, 100.0f);
    const bool mayAnswer = ai->IsStanby() && !IsInDuelMode() && !m_CustomerDialogIng &&
                           static_cast<int>(i) != m_CustomerDialogCustomerIndex &&
                           roll / 100.0f > m_CustomerDialogShowRate;
    if (mayAnswer) AnswerLine(static_cast<int>(i), *ai, line, ai->LastRecognitionDiff() > 0.0f);
  }
  // A single collected listener has combo 1 and brings no message; it takes two or more with the
  // same line.
  if (combo > 1) QueueMessage(platform::Localization::Get(CONST_ComboCollectKey));
}

void SoapBoxSceneManager::AnswerLine(int customerIndex, SoapBoxCustomerAI& customer, const TalkStrategy& line,
                                     bool pleased) {
  // Replies are looked up by the line's id written as text. A listener with no reply for this line
  // falls back to one of its random dialog strings.
  std::string answer = customer.m_Data.TryGetResponseString(std::to_string(line.m_StrategyID));
  if (answer.empty()) answer = customer.m_Data.RandomizeDialogStrings();
  ShowCustomerDialog(customerIndex, answer);
  if (pleased) {
    customer.PlayAnimation(SoapBoxCustomerAI::ANIMKEY_Agree);
    customer.TrySwitchSmileTexture();
  } else {
    customer.TrySwitchDefaultTexture();
  }
  // Done for pleased and displeased listeners alike, so answering restarts the leave check either
  // way.
  customer.ResetCheckLeaveEndTime();
}

void SoapBoxSceneManager::CollectCustomer(SoapBoxCustomerAI& customer, bool forced) {
  if (m_CollectAudio != nullptr) m_CollectAudio->Play();
  // Hooked up before the collecting starts, so a payout raised during it cannot be missed. The
  // handler gets position, cash and follower flag as values and never needs the listener, which is
  // going away by then.
  customer.onDestroy.Add(*this, [this](glm::vec3 position, int cash, bool isFollower) {
    Handler_CustomerCollected(position, cash, isFollower);
  });
  // The forced way bypasses strategies; the normal way sends m_CollectStrategy through the same
  // call that ordinary lines use.
  if (forced) {
    customer.ForceCollect();
  } else {
    customer.TryApplyStrategy(m_CollectStrategy);
  }
  RemoveInteractivesFor(customer);
  CheckFollower(customer);
  // The list holds weak references, so entries of listeners already gone are dropped here, which
  // keeps it from growing through the session.
  std::erase_if(m_CollectedCustomers, [](const auto& collected) { return !collected; });
  m_CollectedCustomers.emplace_back(&customer);
}

int SoapBoxSceneManager::UnpaidCollectedCash() const {
  // Summed in 64 bits so that many large payouts cannot overflow before the clamp. A total of
  // 3,000,000,000 is returned as 2,147,483,647, and a negative one as 0.
  int64_t unpaid = 0;
  for (const auto& collected : m_CollectedCustomers) {
    const SoapBoxCustomerAI* ai = collected.Get();
    // Just these three states count as collected but unpaid; a listener in another state, or
    // already gone, adds nothing.
    if (ai == nullptr || !(ai->IsState(SoapBoxCustomerState::VictoryEnter) ||
                           ai->IsState(SoapBoxCustomerState::WaitVictoryAnimation) ||
                           ai->IsState(SoapBoxCustomerState::EndDestroy)))
      continue;
    unpaid += ai->PayOut();
  }
  return static_cast<int>(std::clamp<int64_t>(unpaid, 0, INT32_MAX));
}

void SoapBoxSceneManager::CheckFollower(SoapBoxCustomerAI& customer) {
  // Ordinary listeners stop here; the list, the message and the flag below concern followers
  // alone.
  if (!customer.m_IsFollower) return;
  const std::string& kind = customer.m_Data.PrefabName;
  m_CustomerFollowerList.push_back(kind);
  const std::string name = platform::Localization::Get(std::string(CONST_CustomerDisplayNameKey) + kind);
  QueueMessage(ReplacePlaceholder(platform::Localization::Get(CONST_CustomerCollectedKey), "(name)", name));
  m_FollowerIncreased = true;
}

void SoapBoxSceneManager::DestroyCustomer(SoapBoxCustomerAI& customer) { customer.TryDestroy(); }

void SoapBoxSceneManager::Handler_CustomerCollected(const glm::vec3& position, int cash, bool isFollower) {
  // Counted as in the air before the coin exists. StartWaitCoinLanded takes the same amount off
  // again, so both must work with the same cash value.
  m_FlyingCash += cash;
  platform::GameObject* coin = MakeCollectEffect(position);
  // If no coin could be made, the routine gets an empty reference, its wait ends at once and the
  // cash is still paid.
  StartRoutine(StartWaitCoinLanded(platform::Weak<platform::GameObject>(coin), cash, isFollower));
}

platform::GameObject* SoapBoxSceneManager::MakeCollectEffect(const glm::vec3& position) {
  platform::GameObject* coin =
      platform::GameObject::Instantiate(soapbox_paths::FlyingCoinTemplate, m_CollectEffectParent);
  if (coin != nullptr) {
    coin->GetTransform().SetLocalPosition(position);
    coin->SetActive(true);
  }
  return coin;
}

platform::Routine SoapBoxSceneManager::StartWaitCoinLanded(platform::Weak<platform::GameObject> coin,
                                                           int cash, bool isFollower) {
  while (coin.Get() != nullptr && !coin->IsPendingDestroy()) co_await platform::WaitFrames(1);
  // Lowered before the settled check so the counter comes down on both paths. With coins of 5 and
  // 10 in the air it stands at 15; when the first lands it drops to 10 and the money number gains
  // 5.
  m_FlyingCash -= cash;
  // The end of the session already counted the coins still in the air.
  if (m_IsSessionSettled) co_return;
  AddMoneyNumber(cash);
  if (isFollower) AddCollectNumber(1);
  CheckPlayerDataEffect();
}

void SoapBoxSceneManager::AddMoneyNumber(int amount) {
  m_MoneyNumber += amount;
  if (m_MoneyLabel != nullptr) m_MoneyLabel->SetText(std::to_string(m_MoneyNumber));
}

void SoapBoxSceneManager::AddCollectNumber(int amount) {
  m_CollectNumber += amount;
  if (m_CollectLabel != nullptr) m_CollectLabel->SetText(std::to_string(m_CollectNumber));
}

}  // namespace zantho

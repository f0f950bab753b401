// Cash rules: what a collected passer-by pays, what a duel answer adds, the CharmKing share.

#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zantho {

// Pays cash plus its thoughtfulness share, rounded down. The call can also write to the blackboard
// and clear s_ThoughtfulnessAdded, so it is more than a plain calculation.
int SoapBoxCalculation::CalculateThoughtfulness(float thoughtfulness, int cash) {
  const float extra = static_cast<float>(cash) * thoughtfulness * ThoughtEffect;
  const float whole = std::floor(extra);
  // Only the reporting is gated, not the payment. With cash 100, an extra of 12.5 reports 12 and
  // returns 112; an extra of 7.5 with the counter at 0 reports nothing but still returns 107.
  if (whole > 0.0f && (s_ThoughtfulnessAdded > 0 || extra > 0.1f * static_cast<float>(cash))) {
    s_ThoughtfulnessAdded = 0;
    ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType::Thoughtfulness, 0,
                                                      static_cast<int>(whole));
  }
  return static_cast<int>(std::floor(extra + static_cast<float>(cash)));
}

// Follows the same reporting gate as CalculateThoughtfulness but keeps the fraction in its result:
// base 40 with an extra of 4.5 reports 4 and returns 44.5.
float SoapBoxCalculation::CalculateReasoningEffect(float reasoning, float baseCash) {
  const float extra = reasoning * baseCash * ReasoningEffect;
  const float whole = std::floor(extra);
  if (whole > 0.0f && (s_ReasoningAdded > 0 || extra > 0.1f * baseCash)) {
    s_ReasoningAdded = 0;
    ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType::Reasoning, 0, static_cast<int>(whole));
  }
  return extra + baseCash;
}

// The namespace qualifier is needed: without it the name would find this member and call itself.
int SoapBoxCalculation::RandomizeCash(int baseCash) { return zantho::RandomizeCash(baseCash); }

int SoapBoxCalculation::CalculateCustomerCash(const SoapBoxCustomerData& data) {
  // Thoughtfulness only raises the cash of kinds whose Old attribute is non-zero.
  if (data.m_RoleAttribute.Old == 0) return data.Cash;
  return CalculateThoughtfulness(ZanthoStaticData::PlayerData().Thoughtfulness, data.Cash);
}

int SoapBoxCalculation::CheckCharmKingCollectMoney(
    const std::vector<platform::Weak<SoapBoxCustomerAI>>& customers) {
  if (!CheckSkillIs(ZanthoSkill::CharmKing)) return 0;
  // Summed in 64 bits, since many int amounts together could overflow an int.
  int64_t sum = 0;
  for (const platform::Weak<SoapBoxCustomerAI>& customer : customers) {
    // Passers-by that are gone answer null and add nothing. Amounts of 120 and 75 sum to 195,
    // which gives 19.
    if (customer) sum += customer->m_Data.Cash;
  }
  // A tenth of any int sum fits an int again.
  const int amount = static_cast<int>(std::floor(0.1 * static_cast<double>(sum)));
  platform::Log::Warning("CheckCharmKingCollectMoney() ret=" + std::to_string(amount));
  return amount;
}

}  // namespace zantho

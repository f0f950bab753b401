/*
 * Works directly on the stock map in the player record and holds no state of its own. A refill
 * replaces the whole map, and later lookups treat a missing key as no units.
 */
#include "room/StudyStock.h"

#include "data/ZanthoConstant.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>
#include <cmath>

namespace zantho {

// Four units of a single item exceed the total threshold but still call for a refill.
bool StudyStock::NeedsRefill(const ZanthoPlayerData& record) {
  return record.SummerizeStudyAmount() <= ZanthoConstant::CONST_RoomStudyItemRefillMin ||
         record.StudyAmountWithNumber() <= 1;
}

void StudyStock::Refill(ZanthoPlayerData& record, const std::vector<ZanthoStudySetting>& table) {
  record.m_StudyAmount.clear();
  const float limit = record.GetCurrentLevelDataLimit();
  for (const ZanthoStudySetting& row : table) {
    bool overLimit = false;
    for (int k = 0; k < ZanthoPlayerData::Size; ++k) {
      // An attribute exactly at the limit does not exclude the row.
      if (row.Data[static_cast<std::size_t>(k)] >= 1 && record.GetData(k) > limit) overLimit = true;
    }
    if (overLimit) {
      platform::Log::Info("currentLevelDataLimit=" + std::to_string(static_cast<int>(limit)));
      continue;
    }
    record.m_StudyAmount[row.StudyKey] = platform::Random::Range(1, CONST_RefillMaxUnits + 1);
  }
}

// Ratio 1.1 and price 7 give 15.4, so the cost is 15.
int32_t StudyStock::PurchaseCost(float ratio, int32_t price) {
  return static_cast<int32_t>(std::floor(ratio * 2.0f * static_cast<float>(price)));
}

int32_t StudyStock::Units(const ZanthoPlayerData& record, const std::string& key) {
  const auto found = record.m_StudyAmount.find(key);
  return found != record.m_StudyAmount.end() ? found->second : 0;
}

}  // namespace zantho

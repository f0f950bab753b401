#pragma once
// The rules of the study shop: when its stock is refilled after a session, with what, and
// what an item costs at the visit's rising price.

#include "data/ZanthoStudySetting.h"

#include <cstdint>
#include <vector>

namespace zantho {

class ZanthoPlayerData;

class StudyStock {
 public:
  // Each purchase in one visit costs and gives this much more than the one before.
  static constexpr float CONST_StudyItemPurchaseRatioStep = 0.1f;
  // Units of one item a refill puts in stock: 1 to this many.
  static constexpr int CONST_RefillMaxUnits = 4;

  // A refill is due when 3 units or fewer are left in all, or at most one item has units.
  static bool NeedsRefill(const ZanthoPlayerData& record);
  // Empties the stock and puts 1 to 4 units of each row in, in table order, except rows that
  // raise an attribute already above the current limit.
  static void Refill(ZanthoPlayerData& record, const std::vector<ZanthoStudySetting>& table);
  // What the item costs at this ratio, as the player is shown it: floor(ratio x 2 x price).
  static int32_t PurchaseCost(float ratio, int32_t price);
  // The units of that item in stock (0 for an item not stocked).
  static int32_t Units(const ZanthoPlayerData& record, const std::string& key);
};

}  // namespace zantho

/*
 * Works out and carries out the exchange of followers of one kind for followers of another. Offers
 * are passed by value and returned changed, so Refresh, the Move methods and ChangeSourceNumber
 * leave the player's record alone; only Trade alters it. The target number is not set freely: it
 * is derived from the source number, or zeroed together with it. Trade finishes its checks before
 * its first change, so a refused trade leaves the record as it was.
 */
#include "room/FollowerMarketTrade.h"

#include "data/CustomerKind.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>
#include <deque>
#include <set>

namespace zantho {
namespace {

int IndexOfKind(const std::vector<std::string>& kinds, const std::string& kind) {
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}

// The remainder of a negative number is negative or zero in C++, so count is added and the
// remainder taken again: index -1 of 6 becomes (-1 + 6) % 6 = 5. The count must not be zero, which
// the callers ensure by returning early on an empty list.
int Wrap(int index, int count) { return ((index % count) + count) % count; }

std::string FirstOtherKind(const std::vector<std::string>& kinds, const std::string& kind) {
  for (const std::string& candidate : kinds) {
    if (candidate != kind) return candidate;
  }
  return {};
}

// Integer division drops the rest. At a ratio of 3, for example, 7 would give 2, and 2 would give
// 0, an offer that IsTradable refuses.
int32_t TargetFor(int32_t sourceNumber) {
  return sourceNumber / ZanthoConstant::CONST_FollowerMarketTradeRatio;
}

// An empty queue gives an empty name, so running short of names does not stop a trade halfway.
std::string TakeName(std::deque<std::string>& names) {
  if (names.empty()) return {};
  std::string name = std::move(names.front());
  names.pop_front();
  return name;
}

}  // namespace

FollowerTradeOffer FollowerMarketTrade::Refresh(FollowerTradeOffer offer, const ZanthoPlayerData& record,
                                                const std::vector<std::string>& kinds) {
  if (kinds.empty()) return offer;
  // A new offer starts with the first kind the player owns and puts forward all its followers. If
  // none is owned, it starts with the first kind in the list.
  if (offer.Source.empty()) {
    const auto owned = std::find_if(kinds.begin(), kinds.end(), [&record](const std::string& kind) {
      return record.GetFollowerNumber(kind) >= 1;
    });
    offer.Source = owned != kinds.end() ? *owned : kinds.front();
    offer.SourceNumber = record.GetFollowerNumber(offer.Source);
  }
  if (offer.Target.empty()) offer.Target = FirstOtherKind(kinds, offer.Source);
  // The player may own fewer followers than when the offer was made, so the number is cut to what
  // is left.
  if (offer.SourceNumber > 0)
    offer.SourceNumber = std::min(offer.SourceNumber, record.GetFollowerNumber(offer.Source));
  offer.TargetNumber = TargetFor(offer.SourceNumber);
  return offer;
}

FollowerTradeOffer FollowerMarketTrade::MoveSource(FollowerTradeOffer offer, int step,
                                                   const std::vector<std::string>& kinds) {
  if (kinds.empty()) return offer;
  const int count = static_cast<int>(kinds.size());
  // A source that is empty or not in the list counts as index 0, so stepping starts from the first
  // kind.
  const int from = std::max(IndexOfKind(kinds, offer.Source), 0);
  offer.Source = kinds[static_cast<std::size_t>(Wrap(from + step, count))];
  // The target is chosen afresh so that it cannot equal the new source. It is empty when there is
  // no other kind.
  offer.Target = FirstOtherKind(kinds, offer.Source);
  offer.SourceNumber = 0;
  offer.TargetNumber = 0;
  return offer;
}

FollowerTradeOffer FollowerMarketTrade::MoveTarget(FollowerTradeOffer offer, int step,
                                                   const std::vector<std::string>& kinds) {
  if (kinds.empty()) return offer;
  const int count = static_cast<int>(kinds.size());
  int at = std::max(IndexOfKind(kinds, offer.Target), 0);
  // At most one full turn: with a single kind there is no other to land on.
  for (int tries = 0; tries < count; ++tries) {
    // With kinds A, B and C, source B and target A, a step of 1 lands on B, passes over it and
    // ends on C.
    at = Wrap(at + step, count);
    if (kinds[static_cast<std::size_t>(at)] != offer.Source) break;
  }
  offer.Target = kinds[static_cast<std::size_t>(at)];
  offer.SourceNumber = 0;
  offer.TargetNumber = 0;
  return offer;
}

FollowerTradeOffer FollowerMarketTrade::ChangeSourceNumber(FollowerTradeOffer offer, int step,
                                                           const ZanthoPlayerData& record) {
  // Raising stops at the number owned: 8 with a step of 5 and 10 owned gives 10. Lowering stops at
  // 0.
  if (step > 0) {
    offer.SourceNumber = offer.Source.empty() ? 0 : offer.SourceNumber + step;
    offer.SourceNumber = std::min(offer.SourceNumber, record.GetFollowerNumber(offer.Source));
  } else {
    offer.SourceNumber = std::max(offer.SourceNumber + step, 0);
  }
  offer.TargetNumber = TargetFor(offer.SourceNumber);
  return offer;
}

bool FollowerMarketTrade::IsTradable(const FollowerTradeOffer& offer, const std::vector<std::string>& kinds) {
  return offer.SourceNumber > 0 && offer.TargetNumber > 0 && offer.Source != offer.Target &&
         IndexOfKind(kinds, offer.Source) >= 0 && IndexOfKind(kinds, offer.Target) >= 0;
}

bool FollowerMarketTrade::Trade(const FollowerTradeOffer& offer, ZanthoPlayerData& record,
                                const std::vector<std::string>& kinds) {
  if (offer.Source.empty() || offer.Target.empty() || offer.SourceNumber <= 0 || offer.TargetNumber <= 0) {
    platform::Log::Warning("argument is empty");
    return false;
  }
  // Giving followers up for followers of the same kind, or of a kind the game does not
  // have, would only lose them.
  if (!IsTradable(offer, kinds)) {
    platform::Log::Warning("TryConfirmFollowerMarketTrade() needs two different known kinds. sourceIcon=" +
                           offer.Source + " targetIcon=" + offer.Target);
    return false;
  }
  auto& pages = record.FollowerData().Pages;
  const auto page = pages.find(offer.Source);
  if (page == pages.end()) {
    platform::Log::Warning("followerTable.Pages.ContainsKey is empty. sourceIcon=" + offer.Source);
    return false;
  }
  std::vector<ZanthoFollowerRef>& followers = page->second.Followers;
  // The count is tested on the page itself, because stepping back SourceNumber entries from the
  // end below is only valid if that many exist.
  if (static_cast<int64_t>(followers.size()) < offer.SourceNumber) {
    platform::Log::Warning("customerNumber is not enough.");
    return false;
  }
  // The player gives up the lowest levels, and within a level the lowest values; the
  // rest keep their order.
  std::vector<ZanthoFollowerRef> order = followers;
  // Only the copy is sorted. The page keeps its own order, and the followers to remove are found
  // in it by address.
  ZanthoPlayerData::SortFollowersFromBigLevel(order);
  std::set<const ZanthoFollowerData*> given;
  // The highest levels come first, so the followers given up are at the end: with 10 followers and
  // 4 offered, entries 6 to 9.
  for (auto it = order.end() - offer.SourceNumber; it != order.end(); ++it) given.insert(it->get());
  std::erase_if(followers, [&given](const ZanthoFollowerRef& f) { return given.contains(f.get()); });

  // Both queues are emptied first so that the names taken below come from this generation and not
  // from an earlier one.
  ZanthoStaticData::s_TempMaleFollwerNames.clear();
  ZanthoStaticData::s_TempFemaleFollwerNames.clear();
  ZanthoStaticData::GenerateFollowerNames(offer.TargetNumber);
  // All the new followers are of one kind, so a single queue serves the whole loop.
  const bool female = CustomerKind::IsFemale(offer.Target);
  for (int32_t i = 0; i < offer.TargetNumber; ++i) {
    ZanthoFollowerData follower;
    follower.Prefab = offer.Target;
    // New followers start at level 1 with a value of 0, whatever levels were given up for them.
    follower.ReligionLevel = 1;
    follower.ReligionValue = 0.0f;
    follower.FollowerName = TakeName(female ? ZanthoStaticData::s_TempFemaleFollwerNames
                                            : ZanthoStaticData::s_TempMaleFollwerNames);
    record.AddFollower(std::move(follower));
  }
  return true;
}

}  // namespace zantho

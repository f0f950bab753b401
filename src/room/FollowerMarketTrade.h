#pragma once
// The trader's rules: which kinds and numbers the trade panel offers, how its arrows move
// them, and the trade itself, which gives up followers of one kind for half as many new
// followers of another.

#include <cstdint>
#include <string>
#include <vector>

namespace zantho {

class ZanthoPlayerData;

// What the trade panel shows: the kind given up and how many, the kind received and how many.
struct FollowerTradeOffer {
  std::string Source;
  std::string Target;
  int32_t SourceNumber = 0;
  int32_t TargetNumber = 0;

  bool operator==(const FollowerTradeOffer&) const = default;
};

class FollowerMarketTrade {
 public:
  // The panel's content when it opens: a missing source becomes the first kind the player
  // has followers of, with all of them; a missing target the first other kind; a source
  // number above the followers owned is lowered to them.
  static FollowerTradeOffer Refresh(FollowerTradeOffer offer, const ZanthoPlayerData& record,
                                    const std::vector<std::string>& kinds);
  // The source moves `step` kinds on (wrapping); the target becomes the first other kind and
  // both numbers 0.
  static FollowerTradeOffer MoveSource(FollowerTradeOffer offer, int step,
                                       const std::vector<std::string>& kinds);
  // The target moves `step` kinds on, wrapping and passing over the source; both numbers 0.
  static FollowerTradeOffer MoveTarget(FollowerTradeOffer offer, int step,
                                       const std::vector<std::string>& kinds);
  // One more (up to the followers owned) or one fewer (not below 0) given up.
  static FollowerTradeOffer ChangeSourceNumber(FollowerTradeOffer offer, int step,
                                               const ZanthoPlayerData& record);

  // Whether the offer can be traded: both kinds known and different, both numbers above 0.
  static bool IsTradable(const FollowerTradeOffer& offer, const std::vector<std::string>& kinds);
  // Removes the source kind's lowest followers and adds the target kind's new ones; false,
  // with the followers unchanged and a warning logged, when the offer cannot be traded.
  static bool Trade(const FollowerTradeOffer& offer, ZanthoPlayerData& record,
                    const std::vector<std::string>& kinds);
};

}  // namespace zantho

#pragma once
// How far a run of the advertisement has gone; it only moves forwards.

#include <cstdint>

namespace zantho {

enum class CrossAdvertisementState : std::int32_t {
  PlayingGame = 0,
  ShownBanner = 1,
  ShownBack = 2,
  Victory = 3,
};

}  // namespace zantho

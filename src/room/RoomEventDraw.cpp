/*
 * Decides whether an event comes and which one. A forced number bypasses both random draws;
 * otherwise the first draw is tested against the niche's rate, and only a passing one leads to the
 * second.
 */
#include "room/RoomEventDraw.h"

#include "data/ZanthoConstant.h"
#include "platform/services/Random.h"

namespace zantho {

int32_t RoomEventDraw::EventRate(bool isShowNiche) {
  return isShowNiche ? ZanthoConstant::CONST_EventRateLow : ZanthoConstant::CONST_EventRateHigh;
}

std::optional<RoomEvent> RoomEventDraw::ForcedEvent() {
  // Numbers outside the enum, including the 0 that Reset sets, mean nothing is forced; the check
  // also keeps the cast below within the named events.
  if (s_ForcedEvent < 1 || s_ForcedEvent > CONST_EventCount) return std::nullopt;
  return static_cast<RoomEvent>(s_ForcedEvent);
}

std::optional<RoomEvent> RoomEventDraw::DrawEvent(bool isShowNiche) {
  if (const std::optional<RoomEvent> forced = ForcedEvent()) return forced;
  // Range excludes its upper bound, so this draws 0 to 99. A rate of 90 lets 91 to 99 pass, 9
  // draws in 100; a rate of 60 lets 39 pass.
  if (!IsEventDrawn(platform::Random::Range(0, 100), isShowNiche)) return std::nullopt;
  return static_cast<RoomEvent>(platform::Random::Range(1, CONST_EventCount + 1));
}

}  // namespace zantho

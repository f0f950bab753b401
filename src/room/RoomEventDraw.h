#pragma once
// Whether a room event comes this visit, and which of the nine. While the niche stands
// events are rare (a draw above 90 of 0..99); once it is gone they are frequent (above 60).
// A developer can force the event of every visit of the run (the game's --room-event).

#include <cstdint>
#include <optional>

namespace zantho {

// In the order of the draw: 1 to 9.
enum class RoomEvent : int32_t {
  ForbiddenFreeToGo = 1,
  ForbiddenConsultButton,
  ForbiddenComputer,
  ForbiddenWardrobe,
  StudyAmountReduce,
  PayRent,
  FollowerLeave,
  FollowerTraderComes,
  NothingHappen,
};

class RoomEventDraw {
 public:
  static constexpr int32_t CONST_EventCount = 9;

  // The rate a draw of 0..99 must pass: 90 while the niche is shown, 60 after.
  static int32_t EventRate(bool isShowNiche);
  static bool IsEventDrawn(int32_t draw, bool isShowNiche) { return draw > EventRate(isShowNiche); }
  // The event of one visit's check, or nothing: the forced event when one is set, else a
  // draw against the rate and then one of the nine, each as likely.
  static std::optional<RoomEvent> DrawEvent(bool isShowNiche);

  // 1..9 forces that event on every visit; anything else draws as usual.
  static void ForceEvent(int32_t number) { s_ForcedEvent = number; }
  static std::optional<RoomEvent> ForcedEvent();
  static void Reset() { s_ForcedEvent = 0; }

 private:
  inline static int32_t s_ForcedEvent = 0;
};

}  // namespace zantho

#pragma once
// What the simple player does in the room before it goes out again: it buys study items
// with half of what it has beyond the train fare (the cheapest first), learns and equips the
// first skill it can while it has none, and takes the best fare it can afford. It works through the room's
// own operations and the travel panel's slider, as a player's taps would.

namespace zantho {

class RoomManager;

class RoomAutoSpender {
 public:
  // The share of the money beyond the train fare that it spends on study in one visit.
  static constexpr float CONST_StudyShare = 0.5f;
  // Purchases in one visit at most, whatever the money.
  static constexpr int CONST_MaxPurchases = 12;

  static void SpendAndGoOut(RoomManager& room);

 private:
  static void Study(RoomManager& room);
  static void LearnASkill(RoomManager& room);
  static void GoOut(RoomManager& room);
};

}  // namespace zantho

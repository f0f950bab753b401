#pragma once
// What the room shows and stores at each step of the first-run tutorial (the store key
// "IsPassedFirstBattle"): which room regions are shown, which guide mark points, which
// hint the introduction panel carries and which step comes next.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zantho {

enum class RoomRegionShown { Hidden, Shown, AsInScene };

struct RoomTutorialIntroduction {
  RoomRegionShown BottomButtons;  // the consultation and follower information buttons
  RoomRegionShown Bed;
  RoomRegionShown Desk;
  RoomRegionShown Bookshelf;
  RoomRegionShown Wardrobe;
  std::string_view GuideMark;  // empty: no guide
  std::string_view TextKey;
  std::optional<int32_t> Store;  // the step stored for the next visit; none: unchanged
  bool AllowsConsultShortcut;    // the skill panel may offer its way to consultation
  bool PassesTutorial;           // every room feature is on from this visit
};

// The row for a stored step; any value outside 0..4 (normally -1, the tutorial over)
// takes the last row.
const RoomTutorialIntroduction& TutorialIntroductionFor(int32_t status);

}  // namespace zantho

#include "room/RoomTutorialIntroduction.h"

#include <array>

namespace zantho {
namespace {

using enum RoomRegionShown;

// By step 0..4, then the row for every other value. At step 4 -1 is stored but the
// tutorial still counts as running for the rest of this visit.
constexpr std::array<RoomTutorialIntroduction, 6> kSteps{{
    {Hidden, Hidden, Hidden, Hidden, Hidden, "Money", "Room.Introduction.GoToSoapBox", 1, false, false},
    {Hidden, Hidden, Shown, Hidden, Shown, "Desk", "Room.Introduction.RaiseAttribute", 2, false, false},
    {Hidden, Hidden, Shown, Hidden, Shown, "", "Room.Introduction.WaitCollectFollower", std::nullopt, false,
     false},
    {Hidden, Hidden, Shown, Shown, Shown, "Bookshelf", "Room.Introduction.CollectFollower", 4, false, false},
    {AsInScene, AsInScene, AsInScene, AsInScene, AsInScene, "Bed", "Room.Introduction.GoConsult", -1, true,
     false},
    {AsInScene, AsInScene, AsInScene, AsInScene, AsInScene, "", "Room.Introduction", std::nullopt, true,
     true},
}};

}  // namespace

const RoomTutorialIntroduction& TutorialIntroductionFor(int32_t status) {
  if (status >= 0 && status < static_cast<int32_t>(kSteps.size()) - 1)
    return kSteps[static_cast<size_t>(status)];
  return kSteps.back();
}

}  // namespace zantho

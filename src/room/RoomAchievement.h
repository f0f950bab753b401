#pragma once
// The achievement points: the counters as the player data panel lists them, and the
// check at the room's start that raises the strategy upper limit by one step for every
// visit that crossed a multiple of 30 points.

#include "data/ZanthoStudySetting.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

class PlayerDataAchievement;
class ZanthoPlayerData;

class RoomAchievement {
 public:
  static constexpr std::string_view CONST_AchievementLabelPath =
      "PlayerDataPanel/AchievementRegion/AchievementLabel";
  // The talk kinds in the order the list shows them.
  static constexpr std::array<std::string_view, 5> CONST_TalkKinds{"Joke", "Gender", "Fortune", "Lesson",
                                                                   "Rap"};

  // One line per counter: the localised caption followed by the count and a line break.
  static std::string AchievementText(const PlayerDataAchievement& counters,
                                     const std::vector<ZanthoStudySetting>& studyTable);

  struct CheckResult {
    // The upper limit just set in the record, to be announced.
    std::optional<int32_t> raisedLimit;
    // The record changed in a way that is saved at once.
    bool save = false;
  };
  // `currentLimit` is the limit the dictionary uses now; `strategyCount` the size of the
  // strategy list, which a raised limit never passes.
  static CheckResult CheckAchievement(ZanthoPlayerData& record, int32_t currentLimit, int32_t strategyCount);
};

}  // namespace zantho

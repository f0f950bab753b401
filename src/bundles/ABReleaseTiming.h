#pragma once
// What happens to a bundle of the version table after it has come, and at scene changes.

#include "data/EnumNames.h"

#include <array>
#include <string>
#include <string_view>

namespace zantho {

enum class ABReleaseTiming {
  KeepUnload = 0,
  LoadByDemand = 1,
  UnloadByDemand = 2,
  KeepLoaded = 3,
  Expired = 4
};

template <>
struct EnumNames<ABReleaseTiming> {
  static constexpr std::array<EnumEntry<ABReleaseTiming>, 5> s_Entries{{
      {ABReleaseTiming::KeepUnload, "KeepUnload"},
      {ABReleaseTiming::LoadByDemand, "LoadByDemand"},
      {ABReleaseTiming::UnloadByDemand, "UnloadByDemand"},
      {ABReleaseTiming::KeepLoaded, "KeepLoaded"},
      {ABReleaseTiming::Expired, "Expired"},
  }};
};

// The timing a row's text names; UnloadByDemand for any other text.
inline ABReleaseTiming ParseReleaseTiming(std::string_view name) {
  return EnumFromName<ABReleaseTiming>(name).value_or(ABReleaseTiming::UnloadByDemand);
}
// KeepUnload and LoadByDemand: released as soon as nobody needs them.
inline bool IsReleasedSoon(ABReleaseTiming timing) {
  return timing == ABReleaseTiming::KeepUnload || timing == ABReleaseTiming::LoadByDemand;
}

enum class ABReleaseCommand { Unload = 0, Load = 1 };

struct ABReleaseAction {
  std::string Key;
  ABReleaseCommand Command = ABReleaseCommand::Unload;
};

}  // namespace zantho

#pragma once
// The activity calendar from the game server, asked for by the room once per run. The
// outcome lands in the registry (ZanthoStaticData::s_FetchedCalander) and, for a new
// server day, in the store entries "CalanderDateStr" and "CalanderShift".

#include "platform/core/Routine.h"
#include "platform/net/HttpClient.h"

#include <string_view>

namespace zantho {

class CalanderRequest {
 public:
  static platform::Routine StartRequestCalanderInfo();
  // The handling of a finished request; marks the calendar as requested whatever the outcome.
  static void HandleCalanderInfo(const platform::HttpOperation& request);
  // Takes a CalandarData document; false when it was not taken.
  static bool ParseCalanderData(std::string_view content);
};

}  // namespace zantho

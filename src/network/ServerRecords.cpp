/*
 * Supplies the number form of a strategy text and a loggable text for one content bundle, in both
 * cases without changing the record.
 */
#include "network/ServerRecords.h"

#include "data/NumberText.h"
#include "platform/services/Log.h"

namespace zantho {

int ServerInfoResObj::StrategyNumValue() const { return ParseIntOrZero(StrategyNum); }

std::string ABSetupInfo::ToString() const {
  return "ABSetupInfo\n [ABSetupInfo]\n Key=" + Key + "\n Version=" + std::to_string(Version) +
         "\n ReleaseTiming=" + ReleaseTiming;
}

void ABSetupInfo::DEBUG_Print() const { platform::Log::Info("DEBUG_Print(): " + ToString()); }

}  // namespace zantho

/*
 * Completing the hold turns demonstration mode on and also marks the advertisement as watched;
 * nothing here turns either off again.
 */
#include "ui/ConfigOnHoldActiveDemoMode.h"

#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"

namespace zantho {

void ConfigOnHoldActiveDemoMode::Handler_Held() {
  platform::Log::Info("ZanthoStaticData.s_DemoModeIsActive = true");
  ZanthoStaticData::s_DemoModeIsActive = true;
  ZanthoStaticData::SetIsWatchedAdvertisementThisTime(true);
}

}  // namespace zantho

/*
 * Registers two static resets by key, letting the platform clear this data without depending on
 * its classes.
 */
#include "data/DataRegistration.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/ProcessState.h"

namespace zantho {

void RegisterDataResets() {
  platform::ProcessState::RegisterReset("zantho::ZanthoStaticData", &ZanthoStaticData::Reset);
  platform::ProcessState::RegisterReset("zantho::ZanthoConstant", &ZanthoConstant::ResetURLDirectories);
}

}  // namespace zantho

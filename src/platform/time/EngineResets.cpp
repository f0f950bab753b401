/*
 * Hands ProcessState one named reset for each engine service, the frame loop first so that
 * OnDestroy hooks still find the device, store and random sequence as the run left them.
 */
#include "platform/time/EngineResets.h"

#include "platform/core/ProcessState.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/time/FrameLoop.h"

namespace platform {

void RegisterEngineResets() {
  ProcessState::RegisterReset("platform::FrameLoop", &FrameLoop::Reset);
  ProcessState::RegisterReset("platform::Device", &Device::Reset);
  ProcessState::RegisterReset("platform::KeyValueStore", &KeyValueStore::OpenInMemory);
  ProcessState::RegisterReset("platform::Random", &Random::Reset);
}

}  // namespace platform

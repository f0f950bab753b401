/*
 * Registers a single frame-loop poller that waits on the network while requests are in flight,
 * reading its limit from a shared variable that later calls overwrite.
 */
#include "app/launch/NetworkPacing.h"

#include "platform/net/HttpClient.h"
#include "platform/time/FrameLoop.h"

#include <algorithm>

namespace zantho {
namespace {

int s_WaitMilliseconds = 0;
bool s_Installed = false;

}  // namespace

void PaceHeadlessFramesOnNetwork(double frameTimeSec) {
  // Kept at 1 ms or more, since a shorter frame time truncates to 0.
  s_WaitMilliseconds = std::max(1, static_cast<int>(frameTimeSec * 1000.0));
  if (s_Installed) return;
  s_Installed = true;
  platform::FrameLoop::Pollers().Add([] {
    if (platform::HttpClient::InFlightCount() > 0) platform::HttpClient::WaitForActivity(s_WaitMilliseconds);
  });
}

}  // namespace zantho

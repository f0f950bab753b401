#pragma once
// Headless frames take no time while a server answers in real time, so a headless run of
// N frames would end before any answer came. Paced, a frame with requests in flight waits
// for network activity for up to one frame time, as the frame would last on a device;
// frames without requests stay as fast as they can.

namespace zantho {

// Installs the pacing once per process (later calls change the wait).
void PaceHeadlessFramesOnNetwork(double frameTimeSec);

}  // namespace zantho

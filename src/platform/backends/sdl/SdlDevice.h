#pragma once
// The device services of a desktop (or SDL-run phone) build: the system clipboard,
// links opened with the system's handler, and the platform's name. The scheme check
// stays in Device::OpenUrl; only addresses it lets through reach SDL_OpenURL.

namespace platform {

class SdlDevice {
 public:
  static void Install();
  // Back to the in-memory services of headless runs.
  static void Uninstall();
};

}  // namespace platform

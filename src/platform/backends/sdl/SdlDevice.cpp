/*
 * Connects the Device service to SDL: Install hands over the platform name and the link and
 * clipboard handlers, and Uninstall clears those handlers but leaves the name as it was set.
 */
#include "platform/backends/sdl/SdlDevice.h"

#include "platform/services/Device.h"
#include "platform/services/Log.h"

#include <SDL.h>
#include <string>

namespace platform {

void SdlDevice::Install() {
  Device::SetPlatformName(SDL_GetPlatform());
  Device::SetUrlHandler([](std::string_view url) {
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
      Log::Warning("OpenURL() failed: " + address + ": " + SDL_GetError());
      return false;
    }
    return true;
  });
  Device::SetClipboardHandler(
      [] {
        // The text belongs to the caller, so it is copied before SDL_free, which accepts null.
        char* text = SDL_GetClipboardText();
        std::string copy = text != nullptr ? text : "";
        SDL_free(text);
        return copy;
      },
      [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

void SdlDevice::Uninstall() {
  Device::SetUrlHandler(nullptr);
  Device::SetClipboardHandler(nullptr, nullptr);
}

}  // namespace platform

#include "platform/backends/sdl/ImageCache.h"

#include "platform/core/ResourcePath.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <SDL_image.h>
#include <array>
#include <filesystem>

namespace platform {

ImageCache::~ImageCache() {
  for (auto& [name, entry] : m_Images) {
    if (entry.image.texture != nullptr) SDL_DestroyTexture(entry.image.texture);
  }
}

const Image* ImageCache::Get(std::string_view name) { return Load(name, true); }

const Image* ImageCache::Find(std::string_view name) { return Load(name, false); }

const Image* ImageCache::Load(std::string_view name, bool logMissing) {
  auto it = m_Images.find(name);
  if (it == m_Images.end()) {
    Image image;
    if (IsSafeResourcePath(name)) {
      static constexpr std::array<std::string_view, 2> CONST_Extensions{".png", ".svg"};
      for (std::string_view extension : CONST_Extensions) {
        const std::filesystem::path file = Resources::Root() / "sprites" / (std::string(name) + std::string(extension));
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        image.texture = IMG_LoadTexture(m_Renderer, file.string().c_str());
        if (image.texture == nullptr) {
          Log::Warning("image unreadable: " + file.string() + ": " + IMG_GetError());
          continue;
        }
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        SDL_QueryTexture(image.texture, nullptr, nullptr, &image.width, &image.height);
        break;
      }
    }
    it = m_Images.emplace(std::string(name), Entry{image}).first;
  }
  Entry& entry = it->second;
  if (entry.image.texture == nullptr && logMissing && !entry.logged) {
    entry.logged = true;
    Log::Warning("image missing: " + std::string(name));
  }
  return entry.image.texture != nullptr ? &entry.image : nullptr;
}

}  // namespace platform

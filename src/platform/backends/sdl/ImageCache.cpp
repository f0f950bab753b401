/*
 * Finds pictures by name and keeps both hits and misses, so the disk is searched once per name.
 * Lookups go through one loader, which stores a texture together with the pixels it was made from;
 * tinted copies are computed later from those pixels and kept under the same entry, one per
 * colour. The cache owns the textures and pixels, and as the textures belong to the renderer, it
 * has to be destroyed before the renderer is.
 */
#include "platform/backends/sdl/ImageCache.h"

#include "platform/core/ResourcePath.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <SDL_image.h>
#include <array>
#include <filesystem>

namespace platform {
namespace {

// Pictures are kept in the drawing surface's own pixel format: the software renderer
// then blits them on its fast paths instead of converting every pixel of every frame.
SDL_Surface* LoadPixels(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (loaded == nullptr) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

// Reads each pixel as one 32-bit ARGB value, so the surface must already be in that format. Rows
// are stepped by pitch, not by width, because they may be padded.
bool IsOpaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

// The surface stays the caller's to free. On failure the image comes back with a null texture and
// zero size.
Image MakeImage(SDL_Renderer* renderer, SDL_Surface* surface) {
  Image image;
  image.texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (image.texture == nullptr) return image;
  image.width = surface->w;
  image.height = surface->h;
  image.opaque = IsOpaque(*surface);
  // Opaque pictures are copied without blending, which gives the same result for less work per
  // pixel.
  SDL_SetTextureBlendMode(image.texture, image.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return image;
}

}  // namespace

ImageCache::~ImageCache() {
  for (auto& [name, entry] : m_Images) {
    if (entry.image.texture != nullptr) SDL_DestroyTexture(entry.image.texture);
    for (auto& [tint, image] : entry.tinted) SDL_DestroyTexture(image.texture);
    if (entry.pixels != nullptr) SDL_FreeSurface(entry.pixels);
  }
}

const Image* ImageCache::Get(std::string_view name) { return Load(name, true); }

const Image* ImageCache::Find(std::string_view name) { return Load(name, false); }

const Image* ImageCache::Tinted(std::string_view name, SDL_Color tint) {
  const Image* plain = Get(name);
  if (plain == nullptr) return nullptr;
  // The entry exists here, because Get has just returned an image from it.
  Entry& entry = m_Images.find(name)->second;
  // The key is the colour as ARGB: opaque red gives 0xFFFF0000. Opaque white would change nothing,
  // so the plain image serves.
  const std::uint32_t key =
      (static_cast<std::uint32_t>(tint.a) << 24) | (tint.r << 16) | (tint.g << 8) | tint.b;
  if (key == 0xFFFFFFFFu) return plain;
  auto it = entry.tinted.find(key);
  if (it == entry.tinted.end()) {
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(entry.pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    // Falling back to the plain image stores nothing, so the next call tries the tint again.
    if (copy == nullptr) return plain;
    for (int y = 0; y < copy->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
      for (int x = 0; x < copy->w; ++x) {
        const Uint32 p = row[x];
        // Each channel is scaled by tint/255 and rounded down: 200 under a tint of 128 gives 25600
        // / 255 = 100.
        const Uint32 a = ((p >> 24) * tint.a) / 255;
        const Uint32 r = (((p >> 16) & 0xFF) * tint.r) / 255;
        const Uint32 g = (((p >> 8) & 0xFF) * tint.g) / 255;
        const Uint32 b = ((p & 0xFF) * tint.b) / 255;
        row[x] = (a << 24) | (r << 16) | (g << 8) | b;
      }
    }
    Image image = MakeImage(m_Renderer, copy);
    SDL_FreeSurface(copy);
    if (image.texture == nullptr) return plain;
    it = entry.tinted.emplace(key, image).first;
  }
  return &it->second;
}

// The returned pointer stays good while the cache lives, since map entries do not move when others
// are added.
const Image* ImageCache::Load(std::string_view name, bool logMissing) {
  auto it = m_Images.find(name);
  if (it == m_Images.end()) {
    Image image;
    SDL_Surface* pixels = nullptr;
    if (IsSafeResourcePath(name)) {
      static constexpr std::array<std::string_view, 2> CONST_Extensions{".png", ".svg"};
      for (std::string_view extension : CONST_Extensions) {
        const std::filesystem::path file =
            Resources::Root() / "sprites" / (std::string(name) + std::string(extension));
        // With an error code the check reports trouble as false instead of throwing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        pixels = LoadPixels(file);
        if (pixels != nullptr) image = MakeImage(m_Renderer, pixels);
        // Reached when decoding or texture creation failed; the next extension still gets its
        // turn.
        if (image.texture == nullptr) {
          Log::Warning("image unreadable: " + file.string() + ": " + IMG_GetError());
          if (pixels != nullptr) SDL_FreeSurface(pixels);
          pixels = nullptr;
          continue;
        }
        break;
      }
    }
    it = m_Images.emplace(std::string(name), Entry{image, pixels}).first;
  }
  Entry& entry = it->second;
  // A miss through Find leaves the flag unset, so a later Get of the same name still logs it.
  if (entry.image.texture == nullptr && logMissing && !entry.logged) {
    entry.logged = true;
    Log::Warning("image missing: " + std::string(name));
  }
  return entry.image.texture != nullptr ? &entry.image : nullptr;
}

}  // namespace platform

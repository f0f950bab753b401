/*
 * Draws quads into an off-screen texture once per key and size, then tints and copies that texture
 * on later calls. Draw finds or makes the entry and stamps it with the current frame, while
 * EndFrame advances the frame and drops entries left unused too long. The cache owns its textures,
 * so the renderer must outlive it.
 */
#include "platform/backends/sdl/ComposedCache.h"

#include <cmath>

namespace platform {

ComposedCache::~ComposedCache() {
  for (auto& [key, entry] : m_Made) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
}

bool ComposedCache::Draw(const Geometry& geometry, SDL_Texture* picture, const std::string& key,
                         SDL_Color color) {
  SDL_FRect bounds;
  if (!geometry.UprightBounds(bounds) || bounds.w * bounds.h < CONST_SmallestArea) return false;
  const int width = static_cast<int>(std::lround(bounds.w));
  const int height = static_cast<int>(std::lround(bounds.h));
  // The rounded size is part of the name, so a resized panel gets its own entry: key "a" at 100.4
  // x 80 becomes "a@100x80". Geometry that differs at equal size needs a different key, or it
  // would get the earlier picture.
  const std::string sized = key + '@' + std::to_string(width) + 'x' + std::to_string(height);
  auto it = m_Made.find(sized);
  if (it == m_Made.end()) {
    SDL_Texture* made =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (made == nullptr) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
    SDL_BlendMode pictureBlend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(picture, &pictureBlend);
    if (SDL_SetRenderTarget(m_Renderer, made) != 0) {
      SDL_DestroyTexture(made);
      return false;
    }
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_Renderer);
    // The picture's own pixels, alpha included: its parts do not overlap.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    // Made in white, so one texture serves every tint; the offset brings the corner of the bounds
    // to (0, 0).
    geometry.DrawMoved(m_Renderer, picture, {-bounds.x, -bounds.y}, {255, 255, 255, 255});
    SDL_SetTextureBlendMode(picture, pictureBlend);
    SDL_SetRenderTarget(m_Renderer, previous);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    it = m_Made.emplace(sized, Entry{made, m_Frame}).first;
  }
  it->second.lastUsed = m_Frame;
  SDL_SetTextureColorMod(it->second.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(it->second.texture, color.a);
  const SDL_FRect target{std::round(bounds.x), std::round(bounds.y), static_cast<float>(width),
                         static_cast<float>(height)};
  SDL_RenderCopyF(m_Renderer, it->second.texture, nullptr, &target);
  return true;
}

void ComposedCache::EndFrame() {
  ++m_Frame;
  for (auto it = m_Made.begin(); it != m_Made.end();) {
    // An entry last drawn in frame 10 survives frame 130 and goes when the count reaches 131.
    if (m_Frame - it->second.lastUsed > CONST_FramesKept) {
      SDL_DestroyTexture(it->second.texture);
      it = m_Made.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform

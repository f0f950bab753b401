#pragma once
// Sliced and stretched pictures drawn once at the size they take on the surface and then
// copied as they are: the software renderer copies an unscaled picture several times
// faster than it stretches one, and panels and bars keep their size from frame to frame.
// A picture not drawn for a while is let go.

#include "platform/backends/sdl/Geometry.h"

#include <SDL.h>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

class ComposedCache {
 public:
  static constexpr std::int64_t CONST_FramesKept = 120;
  // Smaller drawings are cheap enough to draw each time.
  static constexpr float CONST_SmallestArea = 64.0f * 64.0f;

  explicit ComposedCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}
  ~ComposedCache();
  ComposedCache(const ComposedCache&) = delete;
  ComposedCache& operator=(const ComposedCache&) = delete;

  // Draws `geometry` (upright rectangles of `picture`, named `key`) in `color` from its
  // made picture; false when it is not upright rectangles, small, or cannot be made.
  bool Draw(const Geometry& geometry, SDL_Texture* picture, const std::string& key, SDL_Color color);
  void EndFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::int64_t lastUsed = 0;
  };
  SDL_Renderer* m_Renderer;
  std::unordered_map<std::string, Entry> m_Made;
  std::int64_t m_Frame = 0;
};

}  // namespace platform

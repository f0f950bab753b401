#pragma once
// Printed label lines kept as textures, so an unchanged label is not printed again each
// frame. A line not drawn for a while is let go.

#include "platform/backends/sdl/FontChain.h"
#include "platform/backends/sdl/ImageCache.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class TextCache {
 public:
  static constexpr std::int64_t CONST_FramesKept = 120;

  TextCache(SDL_Renderer* renderer, FontChain& fonts) : m_Renderer(renderer), m_Fonts(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // One line (colour codes kept) printed at `pixelSize` with `baseRgb` where it has no
  // colour of its own; null for an empty line.
  const Image* Line(std::string_view line, int pixelSize, std::uint32_t baseRgb);
  // Lets go of lines not asked for in the last CONST_FramesKept frames.
  void EndFrame();
  std::size_t Size() const { return m_Lines.size(); }
  // Lines printed since the cache was made (tests: a still label prints once).
  std::uint64_t PrintCount() const { return m_Printed; }

 private:
  struct Entry {
    Image image;
    std::int64_t lastUsed = 0;
  };
  SDL_Renderer* m_Renderer;
  FontChain& m_Fonts;
  std::unordered_map<std::string, Entry> m_Lines;
  std::int64_t m_Frame = 0;
  std::uint64_t m_Printed = 0;
};

}  // namespace platform

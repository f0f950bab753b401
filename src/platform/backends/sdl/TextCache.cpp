/*
 * Prints label lines through the font chain into textures and keeps them by size, base colour and
 * text until they go unused.
 */
#include "platform/backends/sdl/TextCache.h"

#include "platform/widgets/ColorCodes.h"

namespace platform {

TextCache::~TextCache() {
  for (auto& [key, entry] : m_Lines) {
    if (entry.image.texture != nullptr) SDL_DestroyTexture(entry.image.texture);
  }
}

const Image* TextCache::Line(std::string_view line, int pixelSize, std::uint32_t baseRgb) {
  // Size and colour are part of the key: "Play" at 24 in white is "24:16777215:Play".
  std::string key = std::to_string(pixelSize) + ':' + std::to_string(baseRgb) + ':';
  key.append(line);
  auto it = m_Lines.find(key);
  if (it == m_Lines.end()) {
    Entry entry;
    if (SDL_Surface* surface = m_Fonts.RenderLine(SplitColorRuns(line), baseRgb, pixelSize)) {
      entry.image.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
      entry.image.width = surface->w;
      entry.image.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.image.texture != nullptr) SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
      ++m_Printed;
    }
    // A line that printed nothing is stored with a null texture, so it is not tried again next
    // frame.
    it = m_Lines.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = m_Frame;
  return it->second.image.texture != nullptr ? &it->second.image : nullptr;
}

void TextCache::EndFrame() {
  ++m_Frame;
  for (auto it = m_Lines.begin(); it != m_Lines.end();) {
    // A line last used in frame 10 goes when the counter reaches 131, and pointers from Line to it
    // end there.
    if (m_Frame - it->second.lastUsed > CONST_FramesKept) {
      if (it->second.image.texture != nullptr) SDL_DestroyTexture(it->second.image.texture);
      it = m_Lines.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform

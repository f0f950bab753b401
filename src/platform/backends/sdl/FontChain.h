#pragma once
// The fonts labels are printed with: a CJK font found through fontconfig first, then
// DejaVu Sans, chosen per character (the first font that has the glyph). Fonts are
// opened once per pixel size.

#include "platform/widgets/ColorCodes.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FontFile {
  std::string path;
  int faceIndex = 0;
  std::string family;
};

class FontChain {
 public:
  // Families looked for, in order; the first one that fontconfig really has comes first
  // in the chain, DejaVu Sans last.
  static const std::vector<std::string>& CjkFamilies();
  static constexpr std::string_view CONST_FallbackFamily = "DejaVu Sans";

  FontChain() = default;
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  // Finds the font files and starts SDL_ttf; false (logged) when no font at all was found.
  bool Open();
  const std::vector<FontFile>& Files() const { return m_Files; }

  // Whether some font of the chain has a glyph for every character of the text.
  bool ProvidesAll(std::string_view text);
  // Pixel width of one line of plain text and the line height, at `pixelSize`.
  int LineWidth(std::string_view line, int pixelSize);
  int LineHeight(int pixelSize);
  // One line of colour runs on a transparent surface, runs without a colour of their own
  // in `baseRgb` (0xRRGGBB); null for an empty line or on failure.
  SDL_Surface* RenderLine(const std::vector<ColorRun>& runs, std::uint32_t baseRgb, int pixelSize);

 private:
  struct Piece {
    std::string text;
    std::size_t font = 0;
  };
  const std::vector<TTF_Font*>& FontsAt(int pixelSize);
  // Cuts the text where the font that prints it changes.
  std::vector<Piece> Pieces(std::string_view text, const std::vector<TTF_Font*>& fonts);

  std::vector<FontFile> m_Files;
  std::map<int, std::vector<TTF_Font*>> m_Fonts;
  bool m_TtfStarted = false;
  bool m_FontconfigStarted = false;
};

}  // namespace platform

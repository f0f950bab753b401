/*
 * Finds font files through fontconfig, opens them per pixel size, and measures and prints lines by
 * splitting them into pieces that each use one font. Open has to succeed first: it fills the file
 * list and starts SDL_ttf, on which FontsAt depends. The opened fonts stay cached and owned here
 * until the destructor closes them. LineWidth and RenderLine both split text with Pieces, so a
 * line is measured with the fonts that print it.
 */
#include "platform/backends/sdl/FontChain.h"

#include "platform/services/Log.h"
#include "platform/widgets/Utf8.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <optional>

namespace platform {
namespace {

constexpr int CONST_SmallestPixelSize = 4;
constexpr int CONST_LargestPixelSize = 512;

// The file fontconfig gives for a family, when the family it gives is that one (it always
// answers with something, often an unrelated default).
std::optional<FontFile> Lookup(const std::string& family) {
  // The name is read in fontconfig's pattern syntax, where an unescaped '-' or ':' ends the
  // family, so family names passed in must not contain them.
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (pattern == nullptr) return std::nullopt;
  // Both substitutions have to run before FcFontMatch, which expects a pattern already completed
  // by the configuration and the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  int index = 0;
  // Both strings belong to `match` and are copied into the FontFile before it is destroyed. The
  // comparison is exact and looks only at the first family name of the match.
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      family == reinterpret_cast<const char*>(matchedFamily)) {
    // Tells the faces of a collection file apart; it stays 0 when the match has no index.
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    found = FontFile{reinterpret_cast<const char*>(file), index, family};
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace

const std::vector<std::string>& FontChain::CjkFamilies() {
  static const std::vector<std::string> families{"Noto Sans CJK TC", "WenQuanYi Micro Hei",
                                                 "Noto Sans CJK SC", "Noto Sans CJK JP"};
  return families;
}

FontChain::~FontChain() {
  for (auto& [size, fonts] : m_Fonts) {
    // Fonts must be closed while SDL_ttf is still running, so this loop comes before TTF_Quit.
    for (TTF_Font* font : fonts) TTF_CloseFont(font);
  }
  if (m_TtfStarted) TTF_Quit();
  // Fontconfig's configuration and caches go with the last user, not at process exit.
  if (m_FontconfigStarted) FcFini();
}

bool FontChain::Open() {
  // A filled list marks an Open that succeeded. It is cleared again when SDL_ttf does not start,
  // so a later call makes a new attempt.
  if (!m_Files.empty()) return true;
  if (FcInit() == FcFalse) {
    Log::Error("FontChain: fontconfig did not start");
    return false;
  }
  m_FontconfigStarted = true;
  for (const std::string& family : CjkFamilies()) {
    if (auto file = Lookup(family)) {
      m_Files.push_back(*file);
      break;
    }
  }
  if (m_Files.empty()) Log::Warning("FontChain: no CJK font found; Chinese text shows missing glyphs");
  // Added last, so it is font 0 only when no CJK family was found.
  if (auto fallback = Lookup(std::string(CONST_FallbackFamily))) m_Files.push_back(*fallback);
  if (m_Files.empty()) {
    Log::Error("FontChain: no font found");
    return false;
  }
  if (TTF_Init() != 0) {
    Log::Error(std::string("FontChain: TTF_Init failed: ") + TTF_GetError());
    m_Files.clear();
    return false;
  }
  m_TtfStarted = true;
  for (const FontFile& file : m_Files) Log::Info("FontChain: " + file.family + " (" + file.path + ")");
  return true;
}

const std::vector<TTF_Font*>& FontChain::FontsAt(int pixelSize) {
  // Sizes out of range share the entry at the limit: 2 is opened and cached as 4, and 1000 as 512.
  pixelSize = std::clamp(pixelSize, CONST_SmallestPixelSize, CONST_LargestPixelSize);
  auto it = m_Fonts.find(pixelSize);
  if (it != m_Fonts.end()) return it->second;
  std::vector<TTF_Font*> fonts;
  for (const FontFile& file : m_Files) {
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
    // A file that does not open is left out, so positions in this list may differ from those in
    // m_Files; Piece::font counts in this list.
    if (font == nullptr) {
      Log::Warning("FontChain: cannot open " + file.path + ": " + TTF_GetError());
      continue;
    }
    fonts.push_back(font);
  }
  // A std::map leaves its elements in place when it grows, so references handed out for other
  // sizes stay valid.
  return m_Fonts.emplace(pixelSize, std::move(fonts)).first->second;
}

// Neighbouring characters with the same font are joined: characters found in fonts 0, 1, 1, 0 give
// three pieces. With no fonts the pieces would still name font 0, so callers return early on an
// empty list.
std::vector<FontChain::Piece> FontChain::Pieces(std::string_view text, const std::vector<TTF_Font*>& fonts) {
  std::vector<Piece> pieces;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    const char32_t c = DecodeUtf8(text, pos);
    // A character that no font has stays with font 0, which prints its missing glyph.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      if (TTF_GlyphIsProvided32(fonts[i], static_cast<Uint32>(c)) != 0) {
        chosen = i;
        break;
      }
    }
    if (pieces.empty() || pieces.back().font != chosen) pieces.push_back({{}, chosen});
    pieces.back().text.append(text.substr(start, pos - start));
  }
  return pieces;
}

bool FontChain::ProvidesAll(std::string_view text) {
  const auto& fonts = FontsAt(20);
  size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = DecodeUtf8(text, pos);
    // Line breaks are never printed, so they need no glyph. Empty text therefore counts as
    // provided, even without fonts.
    if (c == U'\n' || c == U'\r') continue;
    const bool provided = std::any_of(fonts.begin(), fonts.end(), [c](TTF_Font* font) {
      return TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
    });
    if (!provided) return false;
  }
  return true;
}

int FontChain::LineWidth(std::string_view line, int pixelSize) {
  const auto& fonts = FontsAt(pixelSize);
  if (fonts.empty()) return 0;
  int width = 0;
  for (const Piece& piece : Pieces(line, fonts)) {
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(fonts[piece.font], piece.text.c_str(), &w, &h) == 0) width += w;
  }
  return width;
}

int FontChain::LineHeight(int pixelSize) {
  const auto& fonts = FontsAt(pixelSize);
  // Without fonts the pixel size stands in, so lines still take up height.
  if (fonts.empty()) return pixelSize;
  return TTF_FontLineSkip(fonts.front());
}

// Works in two passes: the first prints each piece and gathers the total width and the largest
// extents above and below the baseline, the second copies the pieces onto one surface. The caller
// owns the result and frees it.
SDL_Surface* FontChain::RenderLine(const std::vector<ColorRun>& runs, std::uint32_t baseRgb, int pixelSize) {
  const auto& fonts = FontsAt(pixelSize);
  if (fonts.empty()) return nullptr;
  struct Printed {
    SDL_Surface* surface;
    int ascent;
  };
  std::vector<Printed> printed;
  int width = 0;
  int ascent = 0;
  int descent = 0;
  for (const ColorRun& run : runs) {
    const std::uint32_t rgb = run.rgb.value_or(baseRgb);
    // The casts keep the low eight bits of each shift: 0xFF8000 gives 255, 128, 0.
    const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                          static_cast<Uint8>(rgb), 255};
    for (const Piece& piece : Pieces(run.text, fonts)) {
      TTF_Font* font = fonts[piece.font];
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, piece.text.c_str(), color);
      if (surface == nullptr) continue;
      printed.push_back({surface, TTF_FontAscent(font)});
      width += surface->w;
      ascent = std::max(ascent, TTF_FontAscent(font));
      descent = std::max(descent, surface->h - TTF_FontAscent(font));
    }
  }
  SDL_Surface* line = nullptr;
  if (width > 0) {
    // Ascents 20 and 18 with surface heights 26 and 25 give ascent 20 and descent 7, so at least
    // 27 rows; the second piece is then copied at y 2 and both share a baseline.
    const int height = std::max(ascent + descent, LineHeight(pixelSize));
    line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  int x = 0;
  for (const Printed& piece : printed) {
    if (line != nullptr) {
      // Copies colour and alpha as they are; blending onto the transparent black line would darken
      // the soft edges of the glyphs.
      SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
      SDL_Rect target{x, ascent - piece.ascent, piece.surface->w, piece.surface->h};
      SDL_BlitSurface(piece.surface, nullptr, line, &target);
      x += piece.surface->w;
    }
    // Freed whether or not the line surface could be made.
    SDL_FreeSurface(piece.surface);
  }
  return line;
}

}  // namespace platform

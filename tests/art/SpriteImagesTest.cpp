/*
 * Scans the SVG files under the resource tree's sprites folder twice: once as plain text for
 * features that would be lost when drawn, and once by rasterising them and looking at the pixels.
 * Both passes gather faults in a list and assert on it at the end, so one run names the bad files
 * together. The second pass needs SDL_image; without it the test keeps its name but reports itself
 * skipped.
 */
#include "ContentTree.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

#ifdef ZANTHO_ART_HAVE_SDL_IMAGE
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace zantho::art {
namespace {

std::vector<std::filesystem::path> SvgFiles() {
  return content::FilesUnder(content::ResourcesRoot() / "sprites", {".svg"});
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The window's SVG rasteriser draws shapes, paths, groups and gradients; text, filters,
// masks, clipping, embedded bitmaps and style sheets would be dropped silently.
TEST(SpriteImages, SvgUsesOnlyWhatTheRasteriserDraws) {
  const std::regex unsupported(R"(<(text|filter|image|mask|clipPath|style|use|pattern)\b|\bclass=|\bstyle=)");
  const auto files = SvgFiles();
  ASSERT_FALSE(files.empty());
  std::vector<std::string> problems;
  for (const auto& file : files) {
    const std::string text = ReadText(file);
    if (std::regex_search(text, unsupported)) problems.push_back(content::ShortName(file));
  }
  EXPECT_TRUE(problems.empty()) << content::JoinLines(problems);
}

#ifdef ZANTHO_ART_HAVE_SDL_IMAGE
// Each picture loads at the size it declares and draws something.
TEST(SpriteImages, EverySvgLoadsThroughSdlImage) {
  // Width must come before height in the same svg tag, both as bare whole numbers. A value such as
  // "24px" does not match and is reported as having no size.
  const std::regex size(R"re(<svg[^>]*\bwidth="(\d+)"[^>]*\bheight="(\d+)")re");
  std::vector<std::string> problems;
  for (const auto& file : SvgFiles()) {
    const std::string text = ReadText(file);
    std::smatch declared;
    if (!std::regex_search(text, declared, size)) {
      problems.push_back(content::ShortName(file) + ": no width and height");
      continue;
    }
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
      problems.push_back(content::ShortName(file) + ": " + IMG_GetError());
      continue;
    }
    // RGBA32 fixes the byte order in memory whatever the machine, so alpha is byte 3 of a pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(surface, nullptr);
    if (surface->w != std::stoi(declared[1]) || surface->h != std::stoi(declared[2])) {
      problems.push_back(content::ShortName(file) + ": loaded at " + std::to_string(surface->w) + "x" +
                         std::to_string(surface->h));
    }
    // Pixels with any alpha count as drawn, and at least one in fifty must be. A 64x64 picture has
    // 4096 pixels, so 82 pass (4100) and 81 fail (4050).
    int opaque = 0;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < surface->w; ++x) opaque += row[x * 4 + 3] > 0 ? 1 : 0;
    }
    // Even the smallest icon covers a few percent of its canvas.
    if (opaque * 50 < surface->w * surface->h)
      problems.push_back(content::ShortName(file) + ": almost empty");
    SDL_FreeSurface(surface);
  }
  EXPECT_TRUE(problems.empty()) << content::JoinLines(problems);
}
#else
TEST(SpriteImages, EverySvgLoadsThroughSdlImage) { GTEST_SKIP() << "SDL2_image is not installed"; }
#endif

}  // namespace
}  // namespace zantho::art

#pragma once
// Sprite and texture images by name, loaded once per renderer from
// resources/sprites/<name>.png (or .svg). A name without an image is logged once; the
// painter then draws a styled shape in its place.

#include <SDL.h>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace platform {

struct Image {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool opaque = false;  // no pixel lets anything through
};

class ImageCache {
 public:
  explicit ImageCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // The image of that name; null (logged the first time) when there is none.
  const Image* Get(std::string_view name);
  // The same without the log line: whether an optional image (a state's picture) exists.
  const Image* Find(std::string_view name);
  // The image with a colour multiplied in once, so it is copied as it is (large scenery:
  // the software renderer's plain stretch is several times faster than a tinted one).
  const Image* Tinted(std::string_view name, SDL_Color tint);

 private:
  const Image* Load(std::string_view name, bool logMissing);

  struct Entry {
    Image image;  // a null texture marks a missing image
    SDL_Surface* pixels = nullptr;
    std::map<std::uint32_t, Image> tinted;
    bool logged = false;
  };
  SDL_Renderer* m_Renderer;
  std::map<std::string, Entry, std::less<>> m_Images;
};

}  // namespace platform

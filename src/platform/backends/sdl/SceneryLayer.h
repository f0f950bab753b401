#pragma once
// Static scenery (the ground and the buildings behind everything that moves) kept as a
// picture: drawn once into a texture and copied on each frame while its camera and what
// it shows stay the same; drawn again only when either changed. The software renderer
// spends most of a street frame on those banded faces otherwise.
//
// The kept picture holds the black the frame starts from, so it is only used for what a
// frame draws first: it is copied as it is, which gives the very pixels drawing would.

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

// What a kept picture was drawn from, as a 64-bit digest (FNV-1a) of everything that shows.
class SceneryKey {
 public:
  void Add(const void* data, std::size_t size);
  template <class T>
  void AddValue(const T& value) {
    Add(&value, sizeof value);
  }
  void AddText(std::string_view text) { Add(text.data(), text.size()); }
  std::uint64_t Value() const { return m_Hash; }

 private:
  std::uint64_t m_Hash = 14695981039346656037ull;
};

class SceneryLayer {
 public:
  explicit SceneryLayer(SDL_Renderer* renderer) : m_Renderer(renderer) {}
  ~SceneryLayer();
  SceneryLayer(const SceneryLayer&) = delete;
  SceneryLayer& operator=(const SceneryLayer&) = delete;

  // Shows the scenery described by `key`: the kept picture when it was drawn from the same
  // key, else `draw` runs. A scene whose key changes every frame (a camera on the move) is
  // drawn directly; once a key holds for a second frame it is drawn into the picture.
  void Show(std::uint64_t key, const std::function<void()>& draw);
  // How many times the picture was drawn (for tests and benchmarks).
  std::uint64_t Redraws() const { return m_Redraws; }

 private:
  bool Prepare(int width, int height);
  void DrawInto(const std::function<void()>& draw);
  void Copy();

  SDL_Renderer* m_Renderer;
  SDL_Texture* m_Texture = nullptr;
  int m_Width = 0;
  int m_Height = 0;
  bool m_Kept = false;
  std::uint64_t m_KeptKey = 0;
  std::uint64_t m_LastKey = 0;
  std::uint64_t m_Redraws = 0;
};

}  // namespace platform

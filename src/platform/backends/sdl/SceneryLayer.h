#pragma once
// Static scenery (the ground and the buildings behind everything that moves) kept as a
// picture: drawn once into a texture and copied on each frame while its camera and what
// it shows stay the same; drawn again only when either changed. The software renderer
// spends most of a street frame on those banded faces otherwise.
//
// The kept picture holds the black the frame starts from, so it is only used for what a
// frame draws first: it is copied as it is, which gives the very pixels drawing would.
// While the scenery changes from frame to frame (a camera gliding towards a duel), it is
// drawn at half the resolution and stretched: a quarter of the work in the frames where a
// moving picture hides it, and the exact picture again from the first still frame. A frame
// that is to be kept (a screenshot) is drawn whole with SetFullDetail.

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
  SceneryLayer(const SceneryLayer&) = delete;
  SceneryLayer& operator=(const SceneryLayer&) = delete;

  // Shows the scenery described by `key`: the kept picture when it was drawn from the same
  // key, else `draw` runs. A key that changed since the last frame is drawn at half the
  // resolution; once a key holds for a second frame it is drawn into the picture.
  void Show(std::uint64_t key, const std::function<void()>& draw);
  // Until set back, scenery that changes is drawn at the full resolution.
  void SetFullDetail(bool full) { m_FullDetail = full; }
  // How many times the picture was drawn (for tests and benchmarks).
  std::uint64_t Redraws() const { return m_Redraws; }

 private:
  // A target texture of one size, made again when the size changes.
  class Target {
   public:
    ~Target();
    // False (logged once) when the renderer cannot make it.
    bool Prepare(SDL_Renderer* renderer, int width, int height);
    SDL_Texture* Texture() const { return m_Texture; }

   private:
    SDL_Texture* m_Texture = nullptr;
    int m_Width = 0;
    int m_Height = 0;
  };

  // Draws into the target at the screen's scale times `detail`, over the frame's black.
  void DrawInto(const Target& target, float detail, const std::function<void()>& draw);
  void Copy(const Target& target);

  SDL_Renderer* m_Renderer;
  Target m_Kept;
  Target m_Moving;
  bool m_HasKept = false;
  bool m_FullDetail = false;
  std::uint64_t m_KeptKey = 0;
  std::uint64_t m_LastKey = 0;
  std::uint64_t m_Redraws = 0;
};

}  // namespace platform

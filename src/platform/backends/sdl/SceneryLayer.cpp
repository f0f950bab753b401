/*
 * Draws scenery through two render-target textures, one at full output size for a picture that
 * holds still and one at half size for a picture that keeps changing. Show digests the caller's
 * key with the output size and compares the result with the kept picture's and with the last one
 * it drew. DrawInto then fills a texture and Copy stretches it over the logical area. Sizes come
 * from the renderer's logical size and scale, so without a logical size they are zero and the
 * scenery is drawn directly.
 */
#include "platform/backends/sdl/SceneryLayer.h"

#include "platform/services/Log.h"

#include <cmath>
#include <string>

namespace platform {

namespace {

constexpr float CONST_MovingDetail = 0.5f;

struct OutputSize {
  int logicalWidth = 0;
  int logicalHeight = 0;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  int Width(float detail) const {
    // Rounded up so that a part of a pixel still gets a whole one: 1280 at scale 0.7505 and detail
    // 0.5 is 480.32, which gives 481.
    return static_cast<int>(std::ceil(static_cast<float>(logicalWidth) * scaleX * detail));
  }
  int Height(float detail) const {
    return static_cast<int>(std::ceil(static_cast<float>(logicalHeight) * scaleY * detail));
  }
};

OutputSize OutputOf(SDL_Renderer* renderer) {
  OutputSize size;
  SDL_RenderGetLogicalSize(renderer, &size.logicalWidth, &size.logicalHeight);
  SDL_RenderGetScale(renderer, &size.scaleX, &size.scaleY);
  return size;
}

}  // namespace

void SceneryKey::Add(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    m_Hash ^= bytes[i];
    m_Hash *= 1099511628211ull;
  }
}

SceneryLayer::Target::~Target() {
  if (m_Texture != nullptr) SDL_DestroyTexture(m_Texture);
}

bool SceneryLayer::Target::Prepare(SDL_Renderer* renderer, int width, int height) {
  if (m_Texture != nullptr && m_Width == width && m_Height == height) return true;
  if (m_Texture != nullptr) SDL_DestroyTexture(m_Texture);
  m_Width = width;
  m_Height = height;
  m_Texture = width > 0 && height > 0 ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                          SDL_TEXTUREACCESS_TARGET, width, height)
                                      : nullptr;
  if (m_Texture == nullptr) {
    Log::Warning(std::string("scenery drawn every frame: no picture to keep it in: ") + SDL_GetError());
    return false;
  }
  // Copying replaces what is below without blending. Nearest sampling overrides the linear filter
  // set by hint in SdlBackend::Open.
  SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(m_Texture, SDL_ScaleModeNearest);
  return true;
}

void SceneryLayer::Show(std::uint64_t key, const std::function<void()>& draw) {
  const OutputSize output = OutputOf(m_Renderer);
  // The picture is kept in output pixels, so a resized window draws it again.
  SceneryKey full;
  full.AddValue(key);
  full.AddValue(output.Width(1.0f));
  full.AddValue(output.Height(1.0f));
  const std::uint64_t shown = full.Value();
  if (m_HasKept && shown == m_KeptKey) {
    Copy(m_Kept);
    return;
  }
  // Two equal digests in a row count as standing still. For a new key, the first frame goes
  // through m_Moving, the second fills m_Kept, and from the third on it is only copied.
  const bool settled = shown == m_LastKey;
  m_LastKey = shown;
  if (!settled) {
    if (!m_FullDetail &&
        m_Moving.Prepare(m_Renderer, output.Width(CONST_MovingDetail), output.Height(CONST_MovingDetail))) {
      DrawInto(m_Moving, CONST_MovingDetail, draw);
      Copy(m_Moving);
    } else {
      draw();
    }
    return;
  }
  // Dropped first because Prepare may destroy the old texture and DrawInto overwrites it; a
  // failure must not leave m_KeptKey vouching for a lost picture.
  m_HasKept = false;
  if (!m_Kept.Prepare(m_Renderer, output.Width(1.0f), output.Height(1.0f))) {
    draw();
    return;
  }
  DrawInto(m_Kept, 1.0f, draw);
  m_HasKept = true;
  m_KeptKey = shown;
  ++m_Redraws;
  Copy(m_Kept);
}

void SceneryLayer::DrawInto(const Target& target, float detail, const std::function<void()>& draw) {
  // Scale and clip are read before the target is switched, as they belong to the screen's view.
  const OutputSize output = OutputOf(m_Renderer);
  const bool clipped = SDL_RenderIsClipEnabled(m_Renderer) == SDL_TRUE;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(m_Renderer, &clip);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(m_Renderer, &blend);
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  Uint8 a = 0;
  SDL_GetRenderDrawColor(m_Renderer, &r, &g, &b, &a);
  // A target starts with scale 1 and no clip; the screen's scale and clip give the same
  // pixels as on screen (at full detail).
  SDL_SetRenderTarget(m_Renderer, target.Texture());
  SDL_RenderSetScale(m_Renderer, output.scaleX * detail, output.scaleY * detail);
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_Renderer);
  // The clip is in scaled units, so it is set after the scale.
  if (clipped) SDL_RenderSetClipRect(m_Renderer, &clip);
  SDL_SetRenderDrawBlendMode(m_Renderer, blend);
  draw();
  SDL_SetRenderTarget(m_Renderer, nullptr);
  // SDL brings back the screen's scale and clip with its target, but not the draw colour.
  SDL_SetRenderDrawColor(m_Renderer, r, g, b, a);
}

void SceneryLayer::Copy(const Target& target) {
  const OutputSize output = OutputOf(m_Renderer);
  const SDL_Rect whole{0, 0, output.logicalWidth, output.logicalHeight};
  SDL_RenderCopy(m_Renderer, target.Texture(), nullptr, &whole);
}

}  // namespace platform

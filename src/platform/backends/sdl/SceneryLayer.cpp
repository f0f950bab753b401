#include "platform/backends/sdl/SceneryLayer.h"

#include "platform/services/Log.h"

#include <cmath>

namespace platform {

void SceneryKey::Add(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    m_Hash ^= bytes[i];
    m_Hash *= 1099511628211ull;
  }
}

SceneryLayer::~SceneryLayer() {
  if (m_Texture != nullptr) SDL_DestroyTexture(m_Texture);
}

void SceneryLayer::Show(std::uint64_t key, const std::function<void()>& draw) {
  int logicalWidth = 0;
  int logicalHeight = 0;
  SDL_RenderGetLogicalSize(m_Renderer, &logicalWidth, &logicalHeight);
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(m_Renderer, &scaleX, &scaleY);
  // The picture is kept in output pixels, so a resized window draws it again.
  const int width = static_cast<int>(std::ceil(static_cast<float>(logicalWidth) * scaleX));
  const int height = static_cast<int>(std::ceil(static_cast<float>(logicalHeight) * scaleY));
  SceneryKey full;
  full.AddValue(key);
  full.AddValue(width);
  full.AddValue(height);
  const std::uint64_t shown = full.Value();
  if (m_Kept && shown == m_KeptKey) {
    Copy();
    return;
  }
  const bool settled = shown == m_LastKey;
  m_LastKey = shown;
  if (!settled || width <= 0 || height <= 0 || !Prepare(width, height)) {
    draw();
    return;
  }
  DrawInto(draw);
  m_Kept = true;
  m_KeptKey = shown;
  ++m_Redraws;
  Copy();
}

bool SceneryLayer::Prepare(int width, int height) {
  if (m_Texture != nullptr && m_Width == width && m_Height == height) return true;
  if (m_Texture != nullptr) SDL_DestroyTexture(m_Texture);
  m_Kept = false;
  m_Texture =
      SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (m_Texture == nullptr) {
    Log::Warning(std::string("scenery drawn every frame: no picture to keep it in: ") + SDL_GetError());
    m_Width = 0;
    m_Height = 0;
    return false;
  }
  SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(m_Texture, SDL_ScaleModeNearest);
  m_Width = width;
  m_Height = height;
  return true;
}

void SceneryLayer::DrawInto(const std::function<void()>& draw) {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(m_Renderer, &scaleX, &scaleY);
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
  // A target starts with scale 1 and no clip; the same scale and clip as on screen give
  // the same pixels.
  SDL_SetRenderTarget(m_Renderer, m_Texture);
  SDL_RenderSetScale(m_Renderer, scaleX, scaleY);
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_Renderer);
  if (clipped) SDL_RenderSetClipRect(m_Renderer, &clip);
  SDL_SetRenderDrawBlendMode(m_Renderer, blend);
  draw();
  SDL_SetRenderTarget(m_Renderer, nullptr);
  SDL_SetRenderDrawColor(m_Renderer, r, g, b, a);
}

void SceneryLayer::Copy() {
  int logicalWidth = 0;
  int logicalHeight = 0;
  SDL_RenderGetLogicalSize(m_Renderer, &logicalWidth, &logicalHeight);
  const SDL_Rect whole{0, 0, logicalWidth, logicalHeight};
  SDL_RenderCopy(m_Renderer, m_Texture, nullptr, &whole);
}

}  // namespace platform

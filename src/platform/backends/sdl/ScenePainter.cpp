/*
 * Paints a snapshot from back to front: black, then each camera's world objects followed by its
 * widgets, then the widgets without a camera. The clip rectangle is state kept in the renderer, so
 * it is set anew before each camera and each widget and switched off at the end. The caches are
 * told of the frame's end only after all drawing.
 */
#include "platform/backends/sdl/ScenePainter.h"

#include <cmath>
#include <cstring>

namespace platform {

// The widget and world painters are given the image and text caches declared before them in the
// class; members are built in that order, so it must stay.
ScenePainter::ScenePainter(SDL_Renderer* renderer, FontChain& fonts)
    : m_Renderer(renderer),
      m_Images(renderer),
      m_Texts(renderer, fonts),
      m_WidgetPainter(renderer, m_Images, m_Texts, fonts),
      m_WorldPainter(renderer, m_Images),
      m_Scenery(renderer) {
  SDL_RendererInfo info;
  // The info is read only if the query succeeded; otherwise its name would be uninitialised.
  m_KeepsScenery = SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0 &&
                   (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

void ScenePainter::SetClip(const std::optional<SurfaceRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    return;
  }
  // Rounds outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21, a
  // width of 11.
  const int x0 = static_cast<int>(std::floor(clip->min.x));
  const int y0 = static_cast<int>(std::floor(clip->min.y));
  const int x1 = static_cast<int>(std::ceil(clip->max.x));
  const int y1 = static_cast<int>(std::ceil(clip->max.y));
  // An empty rectangle would switch clipping off; a one-pixel one off screen hides all.
  const SDL_Rect rect = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-10, -10, 1, 1};
  SDL_RenderSetClipRect(m_Renderer, &rect);
}

void ScenePainter::DrawWidgets(const SceneSnapshot& scene, const Camera* camera) {
  for (const WidgetEntry& entry : scene.widgets) {
    // The list is already sorted, so picking out one camera's widgets keeps their drawing order.
    if (entry.mapping.GetCamera() != camera) continue;
    const SurfaceRect viewport = entry.mapping.Viewport();
    // A widget is cut to its camera's viewport even when no panel clips it.
    SetClip(entry.clip ? entry.clip->Intersect(viewport) : viewport);
    m_WidgetPainter.Draw(entry);
  }
}

void ScenePainter::Draw(const SceneSnapshot& scene) {
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_Renderer);
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
  bool first = true;
  for (const Camera* camera : Camera::AllCameras()) {
    const bool isInterface = scene.interfaceCameras.count(camera) != 0;
    SetClip(SurfaceMapping(camera).Viewport());
    // Only the first camera draws onto the plain black the kept picture holds.
    m_WorldPainter.Draw(*camera, isInterface, scene.world, first && m_KeepsScenery ? &m_Scenery : nullptr);
    first = false;
    if (isInterface) DrawWidgets(scene, camera);
  }
  // Null picks the widgets whose mapping has no camera, which the loop above never reaches.
  DrawWidgets(scene, nullptr);
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  m_Texts.EndFrame();
  m_WidgetPainter.EndFrame();
}

}  // namespace platform

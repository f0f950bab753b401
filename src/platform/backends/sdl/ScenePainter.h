#pragma once
// Draws one frame of the open scenes onto an SDL renderer whose logical size is the
// reference resolution: every camera in depth order (its world objects, then the
// widgets of its interface root), then the widgets that have no camera. With the software
// renderer the first camera's far scenery is kept as a picture (SceneryLayer); a GPU
// renderer draws it each frame, which costs it next to nothing.

#include "platform/backends/pointer/SceneSnapshot.h"
#include "platform/backends/sdl/FontChain.h"
#include "platform/backends/sdl/ImageCache.h"
#include "platform/backends/sdl/SceneryLayer.h"
#include "platform/backends/sdl/TextCache.h"
#include "platform/backends/sdl/WidgetPainter.h"
#include "platform/backends/sdl/WorldPainter.h"

namespace platform {

class ScenePainter {
 public:
  ScenePainter(SDL_Renderer* renderer, FontChain& fonts);

  void Draw(const SceneSnapshot& scene);

  ImageCache& Images() { return m_Images; }
  TextCache& Texts() { return m_Texts; }
  // Null when the renderer draws the scenery every frame.
  SceneryLayer* Scenery() { return m_KeepsScenery ? &m_Scenery : nullptr; }

 private:
  void DrawWidgets(const SceneSnapshot& scene, const Camera* camera);
  void SetClip(const std::optional<SurfaceRect>& clip);

  SDL_Renderer* m_Renderer;
  ImageCache m_Images;
  TextCache m_Texts;
  WidgetPainter m_WidgetPainter;
  WorldPainter m_WorldPainter;
  SceneryLayer m_Scenery;
  bool m_KeepsScenery = false;
};

}  // namespace platform

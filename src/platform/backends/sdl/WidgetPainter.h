#pragma once
// Draws one widget: sprites (simple, sliced, filled), whole-picture textures and labels.
// A named picture that is missing is drawn as a tinted, outlined shape so the screen
// still reads.

#include "platform/backends/pointer/SceneSnapshot.h"
#include "platform/backends/sdl/ComposedCache.h"
#include "platform/backends/sdl/Geometry.h"
#include "platform/backends/sdl/ImageCache.h"
#include "platform/backends/sdl/TextCache.h"
#include "platform/widgets/Widget.h"

namespace platform {

class Label;
class Sprite;
class Texture;

class WidgetPainter {
 public:
  WidgetPainter(SDL_Renderer* renderer, ImageCache& images, TextCache& texts, FontChain& fonts)
      : m_Renderer(renderer), m_Images(images), m_Texts(texts), m_Fonts(fonts), m_Composed(renderer) {}

  void Draw(const WidgetEntry& entry);
  void EndFrame() { m_Composed.EndFrame(); }

  // The fill of a filled sprite as local-unit polygons (fans from their first point);
  // a rectangle cut for the straight fills, a sector for the radial ones.
  static std::vector<glm::vec2> FilledPolygon(const Sprite& sprite, const UiBounds& bounds);

 private:
  void DrawSprite(const Sprite& sprite, const SurfaceMapping& mapping, float alpha);
  void DrawTexture(const Texture& texture, const SurfaceMapping& mapping, float alpha);
  void DrawLabel(const Label& label, const SurfaceMapping& mapping, float alpha);
  void DrawMissing(Geometry& geometry, const UiBounds& bounds, const std::string& name, const Color& color,
                   float alpha, const std::vector<glm::vec2>* fill);

  SDL_Renderer* m_Renderer;
  ImageCache& m_Images;
  TextCache& m_Texts;
  FontChain& m_Fonts;
  ComposedCache m_Composed;
};

// The colour a missing picture is shown in: the widget's own colour, or a soft colour of
// its own (from the name) when the widget is plain white.
Color StandInColor(const std::string& name, const Color& color);

}  // namespace platform

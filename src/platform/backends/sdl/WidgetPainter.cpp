/*
 * Turns a widget entry into textured or plain triangles for the SDL renderer. Draw picks the
 * label, sprite or texture path by the widget's runtime type and passes on the entry's mapping and
 * the widget's draw alpha. Each path builds its shape in the widget's local units, where y grows
 * upwards, in a Geometry made with the widget's transform and that mapping. Sprites and textures
 * take their picture from the image cache and go to DrawMissing when there is none. Labels take
 * printed lines from the text cache and size them back into local units.
 */
#include "platform/backends/sdl/WidgetPainter.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/ColorCodes.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace platform {
namespace {

// Where a ray from `centre` at `angle` leaves the rectangle.
glm::vec2 EdgePoint(const glm::vec2& centre, float angle, const UiBounds& b) {
  const glm::vec2 d{std::cos(angle), std::sin(angle)};
  // The sides the ray heads for each give a distance, and the nearest is where it leaves. In a box
  // from (-2, -1) to (2, 1) with its centre at (0, 0), a ray at 45 degrees reaches x = 2 after
  // 2.83 and y = 1 after 1.41, so it leaves at (1, 1). A component close to zero is skipped to
  // avoid dividing by it; the other one is then close to 1, so t is still set.
  float t = std::numeric_limits<float>::max();
  if (d.x > 1e-6f) t = std::min(t, (b.max.x - centre.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (b.min.x - centre.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (b.max.y - centre.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (b.min.y - centre.y) / d.y);
  return centre + d * std::max(t, 0.0f);
}

// A sector of the rectangle from `start` turning by `sweep` radians (negative: clockwise),
// corners included so the edge stays straight.
std::vector<glm::vec2> Sector(const glm::vec2& centre, float start, float sweep, const UiBounds& b) {
  // Angles are kept as distances along the sweep, from 0 to its size, whichever way it turns. The
  // sign comes back when the points are made.
  std::vector<float> angles{0.0f};
  const glm::vec2 corners[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
  for (const glm::vec2& corner : corners) {
    const glm::vec2 d = corner - centre;
    // A corner that is the centre itself, as in the quarter fill, has no direction.
    if (glm::length(d) < 1e-6f) continue;
    float offset = std::atan2(d.y, d.x) - start;
    // The corner's place along the sweep, in [0, 2 pi).
    if (sweep < 0.0f) offset = -offset;
    // fmod keeps the sign, so a negative rest needs one more turn. With start at 90 degrees and a
    // sweep of -90, a corner at 45 gives -45, flipped to 45, which lies inside the sweep and is
    // kept.
    offset = std::fmod(offset, glm::two_pi<float>());
    if (offset < 0.0f) offset += glm::two_pi<float>();
    if (offset < std::abs(sweep)) angles.push_back(offset);
  }
  // Steps of at most ten degrees, and at least one: a sweep of 45 degrees gives five steps of
  // nine.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / glm::radians(10.0f))));
  for (int i = 1; i <= steps; ++i)
    angles.push_back(std::abs(sweep) * static_cast<float>(i) / static_cast<float>(steps));
  // The corners were added before the steps, and a fan needs its points in order round the centre.
  // A corner that falls on a step only adds a triangle without area.
  std::sort(angles.begin(), angles.end());
  std::vector<glm::vec2> points{centre};
  const float direction = sweep < 0.0f ? -1.0f : 1.0f;
  for (float a : angles) points.push_back(EdgePoint(centre, start + direction * a, b));
  return points;
}

std::vector<glm::vec2> RectanglePolygon(const glm::vec2& min, const glm::vec2& max) {
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// Where a label's effect copies go, in units of the effect's reach: eight around for an
// outline, one down and to the right for a shadow.
const std::vector<glm::vec2>& EffectOffsets(LabelEffect effect) {
  // Static, because the function hands out references that have to outlive the call.
  static const std::vector<glm::vec2> CONST_None;
  static const std::vector<glm::vec2> CONST_Shadow{{1.0f, -1.0f}};
  static const std::vector<glm::vec2> CONST_Outline{{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                    {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  switch (effect) {
    case LabelEffect::Shadow:
      return CONST_Shadow;
    case LabelEffect::Outline:
      return CONST_Outline;
    case LabelEffect::None:
      break;
  }
  return CONST_None;
}

}  // namespace

Color StandInColor(const std::string& name, const Color& color) {
  // Only a nearly white colour is replaced; one channel at 0.98 or below is enough to keep the
  // widget's own.
  if (!(color.r > 0.98f && color.g > 0.98f && color.b > 0.98f)) return color;
  const std::size_t hash = std::hash<std::string>{}(name);
  // The hue runs from 0 to just under 6, one unit for each sixth of the colour wheel, and x is the
  // channel that rises or falls within it. A remainder of 90 gives hue 1.5 and x 0.5, so rgb is
  // (0.5, 1, 0), softened below to (0.575, 0.8, 0.35).
  const float hue = static_cast<float>(hash % 360) / 60.0f;
  const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
  const glm::vec3 rgb = hue < 1   ? glm::vec3(1, x, 0)
                        : hue < 2 ? glm::vec3(x, 1, 0)
                        : hue < 3 ? glm::vec3(0, 1, x)
                        : hue < 4 ? glm::vec3(0, x, 1)
                        : hue < 5 ? glm::vec3(x, 0, 1)
                                  : glm::vec3(1, 0, x);
  // Soft: halfway to light grey.
  return {0.35f + 0.45f * rgb.r, 0.35f + 0.45f * rgb.g, 0.35f + 0.45f * rgb.b, color.a};
}

std::vector<glm::vec2> WidgetPainter::FilledPolygon(const Sprite& sprite, const UiBounds& b) {
  const float amount = std::clamp(sprite.FillAmount(), 0.0f, 1.0f);
  // An empty polygon means there is nothing to draw, and DrawSprite stops on it.
  if (amount <= 0.0f) return {};
  const glm::vec2 size = b.Size();
  const bool invert = sprite.Invert();
  const float pi = glm::pi<float>();
  switch (sprite.GetFillDirection()) {
    // At 0.25, a widget from x = 0 to 100 is filled from 0 to 25, or from 75 to 100 when inverted.
    case FillDirection::Horizontal:
      return invert ? RectanglePolygon({b.max.x - size.x * amount, b.min.y}, b.max)
                    : RectanglePolygon(b.min, {b.min.x + size.x * amount, b.max.y});
    case FillDirection::Vertical:
      return invert ? RectanglePolygon({b.min.x, b.max.y - size.y * amount}, b.max)
                    : RectanglePolygon(b.min, {b.max.x, b.min.y + size.y * amount});
    // Turns about the lower left corner: clockwise from the left edge, or counterclockwise from
    // the bottom edge when inverted.
    case FillDirection::Radial90:
      return invert ? Sector(b.min, 0.0f, 0.5f * pi * amount, b)
                    : Sector(b.min, 0.5f * pi, -0.5f * pi * amount, b);
    case FillDirection::Radial180: {
      // The pivot is the middle of the bottom edge, so the sweep goes over the top from left to
      // right, or back when inverted.
      const glm::vec2 bottom{(b.min.x + b.max.x) * 0.5f, b.min.y};
      return invert ? Sector(bottom, 0.0f, pi * amount, b) : Sector(bottom, pi, -pi * amount, b);
    }
    case FillDirection::Radial360: {
      const glm::vec2 centre = (b.min + b.max) * 0.5f;
      // Starts at twelve o'clock and turns clockwise unless inverted.
      return Sector(centre, 0.5f * pi, (invert ? 2.0f : -2.0f) * pi * amount, b);
    }
  }
  return {};
}

void WidgetPainter::Draw(const WidgetEntry& entry) {
  const Widget& widget = *entry.widget;
  const float alpha = widget.DrawAlpha();
  if (alpha <= 0.0f) return;
  // The first type that matches wins, and a widget of none of these types draws nothing.
  if (const auto* label = dynamic_cast<const Label*>(&widget)) {
    DrawLabel(*label, entry.mapping, alpha);
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) {
    DrawSprite(*sprite, entry.mapping, alpha);
  } else if (const auto* texture = dynamic_cast<const Texture*>(&widget)) {
    DrawTexture(*texture, entry.mapping, alpha);
  }
}

void WidgetPainter::DrawMissing(Geometry& geometry, const UiBounds& bounds, const std::string& name,
                                const Color& color, float alpha, const std::vector<glm::vec2>* fill) {
  // Without a name the widget is a plain block in its own colour, with no outline. With a name the
  // shape is slightly see-through and gets a darker edge.
  const Color shown = name.empty() ? color : StandInColor(name, color);
  geometry.SetColor(ToSdlColor(shown, alpha * (name.empty() ? 1.0f : 0.85f)));
  if (fill != nullptr) {
    geometry.AddFan(*fill, bounds.min, bounds.max);
  } else {
    geometry.AddQuad(bounds.min, bounds.max, {0, 0}, {1, 1});
  }
  geometry.Draw(m_Renderer, nullptr);
  if (!name.empty()) {
    const Color edge{shown.r * 0.5f, shown.g * 0.5f, shown.b * 0.5f, 1.0f};
    // The outline follows the whole bounds even when the fill covers just a part, so the full size
    // of a bar can still be seen.
    geometry.Outline(m_Renderer, bounds.min, bounds.max, ToSdlColor(edge, alpha));
  }
}

void WidgetPainter::DrawSprite(const Sprite& sprite, const SurfaceMapping& mapping, float alpha) {
  const UiBounds b = sprite.LocalBounds();
  Geometry geometry(&sprite.GetTransform(), mapping);
  std::vector<glm::vec2> fill;
  const bool filled = sprite.Type() == SpriteType::Filled;
  if (filled) {
    fill = FilledPolygon(sprite, b);
    if (fill.empty()) return;
  }
  const Image* image = sprite.SpriteName().empty() ? nullptr : m_Images.Get(sprite.SpriteName());
  if (image == nullptr) {
    DrawMissing(geometry, b, sprite.SpriteName(), sprite.GetColor(), alpha, filled ? &fill : nullptr);
    return;
  }
  geometry.SetColor(ToSdlColor(sprite.GetColor(), alpha));
  if (filled) {
    geometry.AddFan(fill, b.min, b.max);
  } else if (sprite.Type() == SpriteType::Sliced) {
    // Nine parts: the corners keep their size, the edges and the middle stretch. The
    // border is a quarter of the picture's smaller side, at most half the widget.
    const float texel = static_cast<float>(std::min(image->width, image->height)) * 0.25f;
    // The border is capped for each axis by itself, but the part of the picture it shows is not,
    // so small widgets squeeze the corners instead of cropping them. A 64 by 32 picture gives 8;
    // on a widget of 100 by 10 the border is (8, 5), and the middle row has no height left.
    const glm::vec2 border = glm::min(glm::vec2(texel), b.Size() * 0.5f);
    const glm::vec2 uvBorder{texel / static_cast<float>(image->width),
                             texel / static_cast<float>(image->height)};
    const float xs[4] = {b.min.x, b.min.x + border.x, b.max.x - border.x, b.max.x};
    const float ys[4] = {b.max.y, b.max.y - border.y, b.min.y + border.y, b.min.y};  // top to bottom
    const float us[4] = {0.0f, uvBorder.x, 1.0f - uvBorder.x, 1.0f};
    // v grows from the top of the picture, which is why ys runs downwards: row 0 pairs the highest
    // strip with the smallest v.
    const float vs[4] = {0.0f, uvBorder.y, 1.0f - uvBorder.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        geometry.AddQuad({xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}, {us[column], vs[row]},
                         {us[column + 1], vs[row + 1]});
      }
    }
  } else {
    geometry.AddQuad(b.min, b.max, {0, 0}, {1, 1});
  }
  // The type is part of the key because the same picture gives different shapes when simple and
  // when sliced.
  const std::string key =
      std::string(CONST_SpriteTypeNames[static_cast<std::size_t>(sprite.Type())]) + ':' + sprite.SpriteName();
  // Filled sprites go past the composed cache. When it returns false, the geometry is drawn
  // directly.
  if (!filled && m_Composed.Draw(geometry, image->texture, key, ToSdlColor(sprite.GetColor(), alpha))) return;
  geometry.Draw(m_Renderer, image->texture);
}

void WidgetPainter::DrawTexture(const Texture& texture, const SurfaceMapping& mapping, float alpha) {
  const UiBounds b = texture.LocalBounds();
  Geometry geometry(&texture.GetTransform(), mapping);
  const Image* image = texture.MainTexture().empty() ? nullptr : m_Images.Get(texture.MainTexture());
  if (image == nullptr) {
    DrawMissing(geometry, b, texture.MainTexture(), texture.GetColor(), alpha, nullptr);
    return;
  }
  geometry.SetColor(ToSdlColor(texture.GetColor(), alpha));
  geometry.AddQuad(b.min, b.max, {0, 0}, {1, 1});
  geometry.Draw(m_Renderer, image->texture);
}

void WidgetPainter::DrawLabel(const Label& label, const SurfaceMapping& mapping, float alpha) {
  const TextLayout& layout = label.Layout();
  if (layout.lines.empty()) return;
  const Transform& transform = label.GetTransform();
  // Surface pixels per local unit, so text is printed at the size it is shown.
  const glm::vec2 origin = mapping.ToSurface(transform.TransformPoint({0, 0, 0}));
  // The length of one local unit upwards once mapped, so turning the label does not change it. A
  // font size of 20 at scale 1.5 is printed at 30 pixels.
  const float scale = glm::length(mapping.ToSurface(transform.TransformPoint({0, 1, 0})) - origin);
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(label.PrintedFontSize()) * scale));
  // Also keeps a zero scale away from the divisions below.
  if (pixelSize < 4 || scale <= 0.0f) return;

  // Packs red, green and blue into 0xRRGGBB: (1, 0.5, 0) becomes 0xFF8000. Alpha is left out and
  // applied when drawing, so a fading label keeps asking for the same printed line.
  const auto rgbOf = [](const Color& color) {
    const auto channel = [](float v) {
      return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
  };
  const std::uint32_t baseRgb = rgbOf(label.GetColor());
  const std::uint32_t effectRgb = rgbOf(label.EffectColor());

  const UiBounds b = label.LocalBounds();
  const float lineHeight = static_cast<float>(m_Fonts.LineHeight(pixelSize)) / scale;
  const float blockHeight = lineHeight * static_cast<float>(layout.lines.size());
  const float pivotY = PivotFraction(label.GetPivot()).y;
  // Pivot 1 puts the block at the top of the box, 0 at the bottom. With a box 100 high, a block of
  // 40 and pivot 0.5, the first line starts 30 below the top.
  float top = b.max.y - (b.Size().y - blockHeight) * (1.0f - pivotY);
  // The effect's reach: about a sixteenth of the printed size, at least a pixel.
  const float reach = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 16.0f)) / scale;
  const std::vector<glm::vec2>& offsets = EffectOffsets(label.Effect());

  Geometry geometry(&transform, mapping);
  for (const std::string& line : layout.lines) {
    const Image* printed = m_Texts.Line(line, pixelSize, baseRgb);
    if (printed != nullptr) {
      const float width = static_cast<float>(printed->width) / scale;
      const float height = static_cast<float>(printed->height) / scale;
      float left = b.min.x;
      if (label.Alignment() == TextAlignment::Center) left = b.min.x + (b.Size().x - width) * 0.5f;
      if (label.Alignment() == TextAlignment::Right) left = b.max.x - width;
      // Each call draws one quad with its own texture. The colour is set before the call, so it
      // has to survive Clear.
      const auto drawAt = [&](const Image& image, glm::vec2 shift) {
        geometry.Clear();
        geometry.AddQuad({left + shift.x, top - height + shift.y}, {left + width + shift.x, top + shift.y},
                         {0, 0}, {1, 1});
        geometry.Draw(m_Renderer, image.texture);
      };
      // The effect goes first so that the line itself covers it. printed is held across this
      // second Line call, so the cache must not drop or move it in between.
      if (!offsets.empty()) {
        // The effect is the line in one colour, its own colour codes left out.
        if (const Image* effect = m_Texts.Line(StripColorCodes(line), pixelSize, effectRgb)) {
          // White, because the colour is already in the printed texture; only the alpha still
          // counts.
          geometry.SetColor(ToSdlColor(Color::White(), alpha * label.EffectColor().a));
          for (const glm::vec2 offset : offsets) drawAt(*effect, offset * reach);
        }
      }
      geometry.SetColor(ToSdlColor(Color::White(), alpha));
      drawAt(*printed, {0.0f, 0.0f});
    }
    // An empty line has no picture but still takes up its height.
    top -= lineHeight;
  }
}

}  // namespace platform

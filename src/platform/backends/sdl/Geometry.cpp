/*
 * Collects coloured, textured triangles in surface pixels and draws them through SDL: as plain
 * rectangle copies when they are all upright quads, otherwise as triangles cut to the surface.
 * Points are placed through the transform and mapping when they are added, so drawing needs only
 * the stored vertices. Shapes other than quads clear m_OnlyQuads, and the rectangle path relies on
 * that flag to read the vertices six at a time. DrawBandedQuad works apart from the collected
 * vertices and copies a four-cornered picture in strips.
 */
#include "platform/backends/sdl/Geometry.h"

#include "platform/core/Input.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace platform {

SDL_Color ToSdlColor(const Color& color, float alpha) {
  // Clamped first because the cast would wrap: 1.2 scales to 306 and would end as 50. A value of
  // 0.5 gives 127.5 and rounds to 128. The colour's own alpha is not used, only the parameter.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(alpha)};
}

namespace {

// A mirrored copy costs the software renderer a temporary surface: only mirror when asked.
void Blit(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
          int flip) {
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer, texture, &source, &target);
  } else {
    SDL_RenderCopyExF(renderer, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

// Position, colour and texture coordinate all move linearly from a (t = 0) to b (t = 1), so a cut
// corner keeps the shading and picture of the uncut triangle.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  auto channel = [&](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(mix(x, y))); };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
           channel(a.color.a, b.color.a)},
          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Adds the triangle to `out`, cut to the surface: SDL's software rasterizer reads outside
// its picture for triangles reaching far off the surface (a face cut at the camera's near
// distance does), and nothing off the surface is seen anyway.
void AddCutToSurface(const SDL_Vertex* triangle, std::vector<SDL_Vertex>& out) {
  const float limits[2][2] = {{0.0f, static_cast<float>(Screen::Width())},
                              {0.0f, static_cast<float>(Screen::Height())}};
  auto coordinate = [](const SDL_Vertex& v, int axis) { return axis == 0 ? v.position.x : v.position.y; };
  bool inside = true;
  for (int k = 0; k < 3 && inside; ++k) {
    for (int axis = 0; axis < 2; ++axis) {
      const float c = coordinate(triangle[k], axis);
      inside = inside && c >= limits[axis][0] && c <= limits[axis][1];
    }
  }
  if (inside) {
    out.insert(out.end(), triangle, triangle + 3);
    return;
  }
  std::vector<SDL_Vertex> polygon(triangle, triangle + 3);
  // Cuts the polygon at the left, right, top and bottom limits in turn, each cut working on what
  // the last one left. A cut can add one corner at most, so a triangle ends with no more than
  // seven.
  for (int axis = 0; axis < 2; ++axis) {
    for (int side = 0; side < 2; ++side) {
      const float limit = limits[axis][side];
      auto keeps = [&](const SDL_Vertex& v) {
        return side == 0 ? coordinate(v, axis) >= limit : coordinate(v, axis) <= limit;
      };
      std::vector<SDL_Vertex> kept;
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& a = polygon[i];
        const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
        if (keeps(a)) kept.push_back(a);
        // Where an edge crosses the limit, the crossing point becomes a new corner. The ends lie
        // on different sides, so the divisor is not zero: limit 0 with a at -10 and b at 30 gives
        // t = 10 / 40 = 0.25.
        if (keeps(a) != keeps(b))
          kept.push_back(
              Between(a, b, (limit - coordinate(a, axis)) / (coordinate(b, axis) - coordinate(a, axis))));
      }
      polygon = std::move(kept);
      if (polygon.size() < 3) return;
    }
  }
  // A cut triangle stays convex, so a fan from its first corner covers it: five corners give three
  // triangles.
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    out.push_back(polygon[0]);
    out.push_back(polygon[i]);
    out.push_back(polygon[i + 1]);
  }
}

}  // namespace

glm::vec2 Geometry::Place(const glm::vec2& local) const {
  // Without a transform the points are taken as surface pixels already.
  if (m_Transform == nullptr) return local;
  return m_Mapping.ToSurface(m_Transform->TransformPoint({local.x, local.y, 0.0f}));
}

void Geometry::Vertex(const glm::vec2& local, const glm::vec2& uv) {
  const glm::vec2 p = Place(local);
  m_Vertices.push_back({{p.x, p.y}, m_Color, {uv.x, uv.y}});
}

void Geometry::AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                       const glm::vec2& uvMax) {
  // Empty or reversed rectangles add nothing. Texture coordinates may be reversed, which mirrors
  // the picture.
  if (max.x <= min.x || max.y <= min.y) return;
  // Local y grows upwards, texture v downwards: the top edge takes uvMin.y.
  const glm::vec2 bl{min.x, min.y}, br{max.x, min.y}, tr{max.x, max.y}, tl{min.x, max.y};
  const glm::vec2 uvBl{uvMin.x, uvMax.y}, uvBr{uvMax.x, uvMax.y}, uvTr{uvMax.x, uvMin.y},
      uvTl{uvMin.x, uvMin.y};
  // UprightBounds and DrawAsRectangles read this order by position: [1] is the bottom right and
  // [5] the top left. A change here has to be made there too.
  Vertex(bl, uvBl);
  Vertex(br, uvBr);
  Vertex(tr, uvTr);
  Vertex(bl, uvBl);
  Vertex(tr, uvTr);
  Vertex(tl, uvTl);
}

bool Geometry::DrawAsRectangles(SDL_Renderer* renderer, SDL_Texture* texture) const {
  SDL_FRect bounds;
  // A false return comes before anything is drawn, so Draw can go on to triangles. Success also
  // guarantees a vertex count divisible by six.
  if (!UprightBounds(bounds)) return false;
  int width = 1;
  int height = 1;
  if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  for (std::size_t i = 0; i < m_Vertices.size(); i += 6) {
    const SDL_Vertex* q = &m_Vertices[i];
    // Corners a (q[5]) and b (q[1]) are opposite; the rectangle may be mirrored.
    const SDL_FPoint a = q[5].position;
    const SDL_FPoint b = q[1].position;
    const SDL_FRect target{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (target.w <= 0.0f || target.h <= 0.0f) continue;
    // One vertex speaks for the quad, since AddQuad gives all six the same colour.
    const SDL_Color& c = q[0].color;
    if (texture == nullptr) {
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer, &target);
      continue;
    }
    // The texture coordinates at the left-top and right-bottom of the target.
    const bool mirrorX = b.x < a.x;
    const bool mirrorY = b.y < a.y;
    // With a at x 100 and b at x 40, the left of the target is b, so u0 comes from q[1]. If u runs
    // from 0 at a to 1 at b, then u0 = 1 and u1 = 0, which asks for a horizontal flip.
    const float u0 = mirrorX ? q[1].tex_coord.x : q[5].tex_coord.x;
    const float u1 = mirrorX ? q[5].tex_coord.x : q[1].tex_coord.x;
    const float v0 = mirrorY ? q[1].tex_coord.y : q[5].tex_coord.y;
    const float v1 = mirrorY ? q[5].tex_coord.y : q[1].tex_coord.y;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const int flip = (u1 < u0 ? SDL_FLIP_HORIZONTAL : 0) | (v1 < v0 ? SDL_FLIP_VERTICAL : 0);
    // SDL takes the source in whole texels. At least one is kept each way, so a very thin slice
    // does not end up with an empty source.
    const SDL_Rect source{static_cast<int>(std::lround(std::min(u0, u1) * w)),
                          static_cast<int>(std::lround(std::min(v0, v1) * h)),
                          std::max(1, static_cast<int>(std::lround(std::abs(u1 - u0) * w))),
                          std::max(1, static_cast<int>(std::lround(std::abs(v1 - v0) * h)))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    Blit(renderer, texture, source, target, flip);
  }
  if (texture != nullptr) {
    // Colour and alpha modulation stay on the texture, so they go back to neutral for whoever
    // draws it next.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  return true;
}

namespace {

// DrawBandedQuad's work with the quad's axes swapped when `columns` (x for y, u for v):
// bands run along the level edges' direction in the swapped space.
bool DrawBands(SDL_Renderer* renderer, SDL_Texture* texture, glm::vec2 (&corners)[4], glm::vec2 (&uvs)[4],
               bool columns) {
  // Edges this close to level are taken as level: a camera looking down a little leans
  // the walls by a few pixels.
  constexpr float CONST_Level = 4.0f;
  constexpr int CONST_Bands = 64;
  auto swap = [columns](glm::vec2 v) { return columns ? glm::vec2(v.y, v.x) : v; };
  for (int k = 0; k < 4; ++k) {
    // The caller's arrays are changed in place, so each attempt needs fresh copies.
    corners[k] = swap(corners[k]);
    uvs[k] = swap(uvs[k]);
  }
  // Two opposite edges must be level: 0-1 and 2-3, or 1-2 and 3-0.
  int first = -1;
  for (int start : {0, 1}) {
    const int a = start, b = start + 1, c = (start + 2) % 4, d = (start + 3) % 4;
    // With the corners at y 100, 103, 300 and 302, edges 0-1 and 2-3 pass as level. The edges must
    // also lie more than a pixel apart, because their distance is divided by later.
    if (std::abs(corners[a].y - corners[b].y) <= CONST_Level &&
        std::abs(corners[c].y - corners[d].y) <= CONST_Level && std::abs(corners[a].y - corners[c].y) > 1.0f)
      first = start;
  }
  if (first < 0) return false;
  struct End {
    glm::vec2 point;
    glm::vec2 uv;
  };
  // The level edges as (left, right) pairs with their texture coordinates, top one first.
  auto edge = [&](int i, int j) {
    // Ordering each edge by x makes the first ends of both edges form the left side and the second
    // ends the right side, whichever way round the corners were given.
    return corners[i].x <= corners[j].x ? std::pair<End, End>{{corners[i], uvs[i]}, {corners[j], uvs[j]}}
                                        : std::pair<End, End>{{corners[j], uvs[j]}, {corners[i], uvs[i]}};
  };
  auto top = edge(first, first + 1);
  auto bottom = edge((first + 2) % 4, (first + 3) % 4);
  if (top.first.point.y > bottom.first.point.y) std::swap(top, bottom);
  // The left end stands for the whole edge; a lean within CONST_Level is ignored.
  const float topY = top.first.point.y;
  const float bottomY = bottom.first.point.y;
  // Only the part on the surface is cut into bands (scenery near the camera reaches far past it).
  const float extent = static_cast<float>(columns ? Screen::Width() : Screen::Height());
  const float across = static_cast<float>(columns ? Screen::Height() : Screen::Width());
  const float from = std::max(topY, 0.0f);
  const float to = std::min(bottomY, extent);
  // Nothing of it lies on the surface, which counts as drawn, so the caller has no need to fall
  // back on another way.
  if (to <= from) return true;
  // A picture upside down along the bands would need a mirrored copy: let triangles draw it.
  if (bottom.first.uv.y < top.first.uv.y && columns) return false;

  int width = 1;
  int height = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // The texture coordinates were swapped for columns, so the picture's size is swapped to match.
  const float w = static_cast<float>(columns ? height : width);
  const float h = static_cast<float>(columns ? width : height);
  auto along = [](const End& a, const End& b, float f) {
    return End{a.point + (b.point - a.point) * f, a.uv + (b.uv - a.uv) * f};
  };
  // Bands are about four pixels or more, up to the limit: 100 pixels give 25 bands, 400 are held
  // at 64, and 3 still give one.
  const int bands = std::max(1, std::min(CONST_Bands, static_cast<int>((to - from) / 4.0f)));
  for (int band = 0; band < bands; ++band) {
    // One band's y1 and the next one's y0 come from the same sum and rounding, so bands meet
    // without gaps or overlap.
    const float y0 = std::round(from + (to - from) * static_cast<float>(band) / static_cast<float>(bands));
    const float y1 =
        std::round(from + (to - from) * static_cast<float>(band + 1) / static_cast<float>(bands));
    if (y1 <= y0) continue;
    // Measured along the whole side, not just its visible part, so cutting at the surface edge
    // does not shift the picture.
    const float f0 = (y0 - topY) / (bottomY - topY);
    const float f1 = (y1 - topY) / (bottomY - topY);
    const float fm = (f0 + f1) * 0.5f;
    const End left0 = along(top.first, bottom.first, f0), left1 = along(top.first, bottom.first, f1);
    const End right0 = along(top.second, bottom.second, f0);
    const End leftMid = along(top.first, bottom.first, fm), rightMid = along(top.second, bottom.second, fm);
    // Slanted sides become steps taken at the middle of each band: a left side going from x 0 to
    // 40 over ten equal bands is drawn at 2, 6, 10 and so on.
    const float left = leftMid.point.x;
    const float right = rightMid.point.x;
    const float visibleLeft = std::max(left, 0.0f);
    const float visibleRight = std::min(right, across);
    if (visibleRight <= visibleLeft) continue;
    // The band's texture rectangle: from its top-left to its bottom-right texture point.
    const glm::vec2 uvA = left0.uv;
    // Both components add the step across (right0 - left0) and the step down (left1 - left0) to
    // left0.
    const glm::vec2 uvB{right0.uv.x + (left1.uv.x - left0.uv.x), left1.uv.y + (right0.uv.y - left0.uv.y)};
    // The texture is cut by the same share as the band: left -100 and right 300 give cut0 = 0.25,
    // so the first quarter is skipped. The width is above zero here, because a band without
    // visible width was passed over.
    const float cut0 = (visibleLeft - left) / (right - left);
    const float cut1 = (visibleRight - left) / (right - left);
    const float ua = uvA.x + (uvB.x - uvA.x) * cut0;
    const float ub = uvA.x + (uvB.x - uvA.x) * cut1;
    SDL_Rect source{static_cast<int>(std::min(ua, ub) * w), static_cast<int>(std::min(uvA.y, uvB.y) * h),
                    std::max(1, static_cast<int>(std::abs(ub - ua) * w)),
                    std::max(1, static_cast<int>(std::abs(uvB.y - uvA.y) * h))};
    SDL_FRect target{visibleLeft, y0, visibleRight - visibleLeft, y1 - y0};
    if (columns) {
      // Only the finished rectangles have to be turned back into real surface and texture axes.
      std::swap(source.x, source.y);
      std::swap(source.w, source.h);
      std::swap(target.x, target.y);
      std::swap(target.w, target.h);
    }
    // Not mirrored across the bands (a camera looking back along z would ask for it):
    // scenery pictures read the same either way, and a mirrored copy is slow in software.
    Blit(renderer, texture, source, target, !columns && uvB.y < uvA.y ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  }
  return true;
}

}  // namespace

bool DrawBandedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<glm::vec2>& corners,
                    const std::vector<glm::vec2>& uvs, SDL_Color color) {
  // The four corners must go round the outline in order, since DrawBands takes each one and the
  // next as an edge.
  if (corners.size() != 4 || uvs.size() != 4) return false;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  bool drawn = false;
  // Level edges are tried first, then upright ones with the axes swapped; false means that neither
  // way drew the quad.
  for (bool columns : {false, true}) {
    glm::vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
    glm::vec2 t[4] = {uvs[0], uvs[1], uvs[2], uvs[3]};
    if (DrawBands(renderer, texture, c, t, columns)) {
      drawn = true;
      break;
    }
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return drawn;
}

bool Geometry::UprightBounds(SDL_FRect& bounds) const {
  if (!m_OnlyQuads || m_Vertices.empty() || m_Vertices.size() % 6 != 0) return false;
  // Allows for the small rounding differences that placing points through a transform leaves.
  constexpr float CONST_Level = 0.01f;
  // AddQuad's order: bottom-left, bottom-right, top-right, bottom-left, top-right, top-left.
  SDL_FPoint min = m_Vertices.front().position;
  SDL_FPoint max = min;
  for (std::size_t i = 0; i < m_Vertices.size(); i += 6) {
    const SDL_Vertex* q = &m_Vertices[i];
    // Checks the left, right, bottom and top edges in that order. Only alignment counts, so
    // mirrored quads pass while quads given a quarter turn do not. `bounds` is left untouched on
    // failure.
    if (std::abs(q[0].position.x - q[5].position.x) > CONST_Level ||
        std::abs(q[1].position.x - q[2].position.x) > CONST_Level ||
        std::abs(q[0].position.y - q[1].position.y) > CONST_Level ||
        std::abs(q[2].position.y - q[5].position.y) > CONST_Level)
      return false;
    for (int k = 0; k < 6; ++k) {
      min = {std::min(min.x, q[k].position.x), std::min(min.y, q[k].position.y)};
      max = {std::max(max.x, q[k].position.x), std::max(max.y, q[k].position.y)};
    }
  }
  bounds = {min.x, min.y, max.x - min.x, max.y - min.y};
  return true;
}

void Geometry::DrawMoved(SDL_Renderer* renderer, SDL_Texture* texture, const glm::vec2& offset,
                         SDL_Color color) const {
  // The copied vertices are already placed, so the copy needs no transform and the offset is in
  // surface pixels. The given colour replaces that of each vertex.
  Geometry moved;
  moved.m_Vertices = m_Vertices;
  moved.m_OnlyQuads = m_OnlyQuads;
  for (SDL_Vertex& v : moved.m_Vertices) {
    v.position.x += offset.x;
    v.position.y += offset.y;
    v.color = color;
  }
  moved.Draw(renderer, texture);
}

void Geometry::AddFan(const std::vector<glm::vec2>& points, const glm::vec2& rectMin,
                      const glm::vec2& rectMax) {
  if (points.size() < 3) return;
  m_OnlyQuads = false;
  // Keeps the division below from meeting zero when the rectangle has no width or height.
  const glm::vec2 size = glm::max(rectMax - rectMin, glm::vec2(1e-6f));
  auto uvOf = [&](const glm::vec2& p) {
    const glm::vec2 f = (p - rectMin) / size;
    // Local y grows upwards and v downwards, so a point on the rectangle's top edge gets v = 0.
    return glm::vec2(f.x, 1.0f - f.y);
  };
  // Each triangle starts at points[0], so the whole outline has to be visible from there, as it is
  // in a convex shape.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    Vertex(points[0], uvOf(points[0]));
    Vertex(points[i], uvOf(points[i]));
    Vertex(points[i + 1], uvOf(points[i + 1]));
  }
}

void Geometry::AddEllipse(const glm::vec2& min, const glm::vec2& max, int segments) {
  const glm::vec2 centre = (min + max) * 0.5f;
  const glm::vec2 radius = (max - min) * 0.5f;
  std::vector<glm::vec2> points{centre};
  // Runs up to and including `segments`, so the last rim point repeats the first and closes the
  // ring: 4 segments give the centre and 5 rim points, which make 4 triangles.
  for (int i = 0; i <= segments; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  AddFan(points, min, max);
}

void Geometry::AddTexturedTriangle(const glm::vec2 (&points)[3], const glm::vec2 (&uvs)[3]) {
  m_OnlyQuads = false;
  for (int i = 0; i < 3; ++i) Vertex(points[i], uvs[i]);
}

void Geometry::AddPolygon(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs) {
  // Fans out from the first corner, which suits convex outlines. Points or coordinates beyond the
  // shorter list are ignored, and fewer than three add nothing.
  for (std::size_t i = 1; i + 1 < points.size() && i + 1 < uvs.size(); ++i)
    AddTexturedTriangle({points[0], points[i], points[i + 1]}, {uvs[0], uvs[i], uvs[i + 1]});
}

void Geometry::AddTriangle(const glm::vec2 (&points)[3], const SDL_Color (&colors)[3]) {
  m_OnlyQuads = false;
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 p = Place(points[i]);
    // Bypasses Vertex, which would give each corner m_Color instead of its own colour.
    m_Vertices.push_back({{p.x, p.y}, colors[i], {0.0f, 0.0f}});
  }
}

void Geometry::Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
  if (m_Vertices.empty()) return;
  if (DrawAsRectangles(renderer, texture)) return;
  std::vector<SDL_Vertex> cut;
  cut.reserve(m_Vertices.size());
  for (std::size_t i = 0; i + 2 < m_Vertices.size(); i += 3) AddCutToSurface(&m_Vertices[i], cut);
  if (cut.empty()) return;
  if (texture != nullptr) {
    // The rasterizer also reads one texel past the edge for a coordinate of exactly 1:
    // keep coordinates half a texel inside the picture.
    int width = 1;
    int height = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // For a picture 64 texels wide the inset is 0.0078, so u is held between 0.0078 and 0.9922.
    // Coordinates outside 0..1 therefore stretch the edge texels instead of repeating the picture.
    const float insetU = 0.5f / static_cast<float>(std::max(width, 1));
    const float insetV = 0.5f / static_cast<float>(std::max(height, 1));
    for (SDL_Vertex& v : cut) {
      v.tex_coord.x = std::clamp(v.tex_coord.x, insetU, 1.0f - insetU);
      v.tex_coord.y = std::clamp(v.tex_coord.y, insetV, 1.0f - insetV);
    }
  }
  SDL_RenderGeometry(renderer, texture, cut.data(), static_cast<int>(cut.size()), nullptr, 0);
}

void Geometry::Outline(SDL_Renderer* renderer, const glm::vec2& min, const glm::vec2& max,
                       SDL_Color color) const {
  // Placed at the time of the call from the given rectangle; the collected vertices play no part.
  const glm::vec2 corners[4] = {Place({min.x, min.y}), Place({max.x, min.y}), Place({max.x, max.y}),
                                Place({min.x, max.y})};
  SDL_FPoint points[5];
  // The fifth point wraps round to the first corner and closes the outline.
  for (int i = 0; i < 5; ++i) points[i] = {corners[i % 4].x, corners[i % 4].y};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderDrawLinesF(renderer, points, 5);
}

}  // namespace platform

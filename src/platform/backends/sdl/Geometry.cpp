#include "platform/backends/sdl/Geometry.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace platform {

SDL_Color ToSdlColor(const Color& color, float alpha) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(alpha)};
}

glm::vec2 Geometry::Place(const glm::vec2& local) const {
  if (m_Transform == nullptr) return local;
  return m_Mapping.ToSurface(m_Transform->TransformPoint({local.x, local.y, 0.0f}));
}

void Geometry::Vertex(const glm::vec2& local, const glm::vec2& uv) {
  const glm::vec2 p = Place(local);
  m_Vertices.push_back({{p.x, p.y}, m_Color, {uv.x, uv.y}});
}

void Geometry::AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax) {
  if (max.x <= min.x || max.y <= min.y) return;
  // Local y grows upwards, texture v downwards: the top edge takes uvMin.y.
  const glm::vec2 bl{min.x, min.y}, br{max.x, min.y}, tr{max.x, max.y}, tl{min.x, max.y};
  const glm::vec2 uvBl{uvMin.x, uvMax.y}, uvBr{uvMax.x, uvMax.y}, uvTr{uvMax.x, uvMin.y}, uvTl{uvMin.x, uvMin.y};
  Vertex(bl, uvBl);
  Vertex(br, uvBr);
  Vertex(tr, uvTr);
  Vertex(bl, uvBl);
  Vertex(tr, uvTr);
  Vertex(tl, uvTl);
}

void Geometry::AddFan(const std::vector<glm::vec2>& points, const glm::vec2& rectMin, const glm::vec2& rectMax) {
  if (points.size() < 3) return;
  const glm::vec2 size = glm::max(rectMax - rectMin, glm::vec2(1e-6f));
  auto uvOf = [&](const glm::vec2& p) {
    const glm::vec2 f = (p - rectMin) / size;
    return glm::vec2(f.x, 1.0f - f.y);
  };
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
  for (int i = 0; i <= segments; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  AddFan(points, min, max);
}

void Geometry::AddTexturedTriangle(const glm::vec2 (&points)[3], const glm::vec2 (&uvs)[3]) {
  for (int i = 0; i < 3; ++i) Vertex(points[i], uvs[i]);
}

void Geometry::AddTriangle(const glm::vec2 (&points)[3], const SDL_Color (&colors)[3]) {
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 p = Place(points[i]);
    m_Vertices.push_back({{p.x, p.y}, colors[i], {0.0f, 0.0f}});
  }
}

void Geometry::Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
  if (m_Vertices.empty()) return;
  SDL_RenderGeometry(renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr, 0);
}

void Geometry::Outline(SDL_Renderer* renderer, const glm::vec2& min, const glm::vec2& max, SDL_Color color) const {
  const glm::vec2 corners[4] = {Place({min.x, min.y}), Place({max.x, min.y}), Place({max.x, max.y}),
                                Place({min.x, max.y})};
  SDL_FPoint points[5];
  for (int i = 0; i < 5; ++i) points[i] = {corners[i % 4].x, corners[i % 4].y};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderDrawLinesF(renderer, points, 5);
}

}  // namespace platform

#pragma once
// Triangles for the SDL renderer, built in an object's local units and placed on the
// surface through its transform and mapping (so rotated and scaled widgets draw right).

#include "platform/backends/pointer/SurfaceMapping.h"
#include "platform/core/Color.h"

#include <SDL.h>
#include <glm/vec2.hpp>
#include <vector>

namespace platform {

class Transform;

SDL_Color ToSdlColor(const Color& color, float alpha);

class Geometry {
 public:
  // Points given to Add are local units of `transform`.
  Geometry(const Transform* transform, const SurfaceMapping& mapping)
      : m_Transform(transform), m_Mapping(mapping) {}
  // Points given to Add are surface points already.
  Geometry() : m_Transform(nullptr), m_Mapping(nullptr) {}

  void SetColor(SDL_Color color) { m_Color = color; }
  // A rectangle with the given texture coordinates at its corners (u right, v down).
  void AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax);
  // A fan of triangles from the first point; each point takes the uv of its place in the
  // rectangle `rectMin`..`rectMax`.
  void AddFan(const std::vector<glm::vec2>& points, const glm::vec2& rectMin, const glm::vec2& rectMax);
  // An ellipse filling the rectangle.
  void AddEllipse(const glm::vec2& min, const glm::vec2& max, int segments = 20);
  // One triangle in the current colour with its own texture coordinates.
  void AddTexturedTriangle(const glm::vec2 (&points)[3], const glm::vec2 (&uvs)[3]);
  // A convex polygon (a fan from its first point) with its texture coordinates.
  void AddPolygon(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs);
  // One triangle with its own vertex colours (meshes).
  void AddTriangle(const glm::vec2 (&points)[3], const SDL_Color (&colors)[3]);

  // Rectangles that stay upright on the surface are blitted (much faster in the
  // software renderer); anything else is drawn as triangles, cut to the surface.
  void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const;
  void Clear() {
    m_Vertices.clear();
    m_OnlyQuads = true;
  }
  bool Empty() const { return m_Vertices.empty(); }
  // The surface rectangle around the vertices when they are upright rectangles only.
  bool UprightBounds(SDL_FRect& bounds) const;
  // The same drawing moved by `offset`, in `color` (a picture of it made once).
  void DrawMoved(SDL_Renderer* renderer, SDL_Texture* texture, const glm::vec2& offset,
                 SDL_Color color) const;
  // The outline of a local rectangle, drawn as lines.
  void Outline(SDL_Renderer* renderer, const glm::vec2& min, const glm::vec2& max, SDL_Color color) const;

 private:
  glm::vec2 Place(const glm::vec2& local) const;
  void Vertex(const glm::vec2& local, const glm::vec2& uv);
  bool DrawAsRectangles(SDL_Renderer* renderer, SDL_Texture* texture) const;

  const Transform* m_Transform;
  SurfaceMapping m_Mapping;
  SDL_Color m_Color{255, 255, 255, 255};
  std::vector<SDL_Vertex> m_Vertices;
  bool m_OnlyQuads = true;  // only AddQuad was used: six vertices per rectangle
};

// Draws a textured quad with two level edges (scenery tops seen by an upright camera) as
// horizontal bands of blits, or one with two upright edges (walls) as vertical bands;
// only the part on the surface. Corners in order around the quad, with their texture
// coordinates; false when it is neither (draw it as triangles then).
bool DrawBandedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<glm::vec2>& corners,
                    const std::vector<glm::vec2>& uvs, SDL_Color color);

}  // namespace platform

#pragma once
// A triangle mesh built in code (the radar chart), held by a MeshFilter.

#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace platform {

class Mesh {
 public:
  const std::vector<glm::vec3>& Vertices() const { return m_Vertices; }
  void SetVertices(std::vector<glm::vec3> vertices);
  const std::vector<int>& Triangles() const { return m_Triangles; }
  // Three indices per triangle, each below the vertex count; false (logged, mesh
  // unchanged) otherwise.
  bool SetTriangles(std::vector<int> triangles);
  const std::vector<Color>& Colors() const { return m_Colors; }
  void SetColors(std::vector<Color> colors) { m_Colors = std::move(colors); }
  const std::vector<glm::vec2>& Uvs() const { return m_Uvs; }
  void SetUvs(std::vector<glm::vec2> uvs) { m_Uvs = std::move(uvs); }
  void Clear();

  std::size_t TriangleCount() const { return m_Triangles.size() / 3; }
  // Axis-aligned bounds of the vertices (both zero when empty).
  glm::vec3 BoundsMin() const;
  glm::vec3 BoundsMax() const;

 private:
  std::vector<glm::vec3> m_Vertices;
  std::vector<int> m_Triangles;
  std::vector<Color> m_Colors;
  std::vector<glm::vec2> m_Uvs;
};

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace platform

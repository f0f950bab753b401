/*
 * Stores the mesh lists and keeps each triangle index within the vertices. SetTriangles() checks
 * against the vertices present at that moment, so they must be set first.
 */
#include "platform/world/Mesh.h"

#include "platform/services/Log.h"

#include <algorithm>
#include <glm/common.hpp>

namespace platform {

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  m_Vertices = std::move(vertices);
  // Triangles that point past the new vertices no longer make sense.
  const int count = static_cast<int>(m_Vertices.size());
  // One index out of range drops the whole list: going from 4 vertices to 3 clears it if index 3
  // is used. Negative indices were refused when the triangles were set.
  if (std::any_of(m_Triangles.begin(), m_Triangles.end(), [count](int i) { return i >= count; }))
    m_Triangles.clear();
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
  const int count = static_cast<int>(m_Vertices.size());
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh.SetTriangles() index count is not a multiple of 3");
    return false;
  }
  if (std::any_of(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; })) {
    Log::Error("Mesh.SetTriangles() index out of the vertices");
    return false;
  }
  m_Triangles = std::move(triangles);
  return true;
}

void Mesh::Clear() {
  m_Vertices.clear();
  m_Triangles.clear();
  m_Colors.clear();
  m_Uvs.clear();
}

glm::vec3 Mesh::BoundsMin() const {
  if (m_Vertices.empty()) return glm::vec3(0.0f);
  // Starting at a real vertex, not at zero, keeps the origin out of the bounds of a mesh that lies
  // away from it.
  glm::vec3 low = m_Vertices.front();
  for (const glm::vec3& v : m_Vertices) low = glm::min(low, v);
  return low;
}

glm::vec3 Mesh::BoundsMax() const {
  if (m_Vertices.empty()) return glm::vec3(0.0f);
  glm::vec3 high = m_Vertices.front();
  for (const glm::vec3& v : m_Vertices) high = glm::max(high, v);
  return high;
}

}  // namespace platform

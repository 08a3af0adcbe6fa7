/*
 * Builds triangle lists in main memory and uploads them when they are first drawn. MeshData
 * collects vertices and indices; Mesh owns one, and SetData() only marks it as changed, leaving
 * the upload to the next Bind(). The data stays in memory afterwards, so it can be uploaded again
 * if the vertex array is gone.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/matrix.hpp>
#include <utility>

namespace Engine {

namespace {

// A triangle without area has a zero cross product, and dividing by its length would give NaN.
Vec3 UnitOrUp(Vec3 direction) {
  const float length = glm::length(direction);
  return length > 0 ? direction / length : Vec3(0, 1, 0);
}

void DescribeAttribute(GLuint location, int floats, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offset));
}

}  // namespace

void MeshData::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec4 color, float glow) {
  const Vec3 normal = UnitOrUp(glm::cross(b - a, c - a));
  for (const Vec3 corner : {a, b, c}) {
    Indices.push_back(Vertices.size());
    Vertices.push_back({corner, normal, color, Vec2(0), glow});
  }
}

void MeshData::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 color, float glow) {
  // The cross product of the diagonals gives one normal for all four corners, even if they do not
  // lie in one plane.
  const Vec3 normal = UnitOrUp(glm::cross(c - a, d - b));
  // Must precede the vertices, while size() is still the index of corner a. With 4 vertices
  // present this adds 4, 5, 6 and 4, 6, 7.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) Indices.push_back(Vertices.size() + corner);
  Vertices.push_back({a, normal, color, {0, 1}, glow});
  Vertices.push_back({b, normal, color, {0, 0}, glow});
  Vertices.push_back({c, normal, color, {1, 0}, glow});
  Vertices.push_back({d, normal, color, {1, 1}, glow});
}

// The other data must not be this same object, as its vertices are read while Vertices grows.
void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const glm::mat3 linear(transform);
  // Keeps normals at right angles to their faces under uneven scaling, where the plain matrix
  // would tilt them.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  const bool mirrors = glm::determinant(linear) < 0;
  const auto first = static_cast<uint32_t>(Vertices.size());
  for (Vertex vertex : other.Vertices) {
    vertex.Position = Vec3(transform * Vec4(vertex.Position, 1));
    vertex.Normal = UnitOrUp(forNormals * vertex.Normal);
    Vertices.push_back(vertex);
  }
  for (size_t index = 0; index + 2 < other.Indices.size(); index += 3) {
    Indices.push_back(first + other.Indices[index]);
    // Mirroring reverses the winding, so the second and third corners swap to turn the face
    // outwards again.
    Indices.push_back(first + other.Indices[index + (mirrors ? 2 : 1)]);
    Indices.push_back(first + other.Indices[index + (mirrors ? 1 : 2)]);
  }
}

Bounds MeshData::GetBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : Vertices) bounds.Include(vertex.Position);
  return bounds;
}

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

const std::shared_ptr<Mesh>& Mesh::Refill(std::shared_ptr<Mesh>& mesh, MeshData data) {
  // A count of 1 means that only the caller holds the mesh. A null pointer counts 0 and gets a new
  // one.
  if (mesh.use_count() == 1) {
    mesh->SetData(std::move(data));
  } else {
    mesh = std::make_shared<Mesh>(std::move(data));
  }
  return mesh;
}

void Mesh::SetData(MeshData data) {
  static uint64_t shapesMade = 0;
  _stamp = ++shapesMade;
  _data = std::move(data);
  _bounds = _data.GetBounds();
  _uploaded = false;
}

void Mesh::Bind() {
  // Asked before Id(), which supplies an array where none exists yet.
  const bool ready = _uploaded && _array.Exists();
  glBindVertexArray(_array.Id());
  if (ready) return;
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, _data.Vertices.size() * sizeof(Vertex), _data.Vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding and the attributes below, so it has to be bound already.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, _data.Indices.size() * sizeof(uint32_t), _data.Indices.data(),
               GL_STATIC_DRAW);
  DescribeAttribute(0, 3, offsetof(Vertex, Position));
  DescribeAttribute(1, 3, offsetof(Vertex, Normal));
  DescribeAttribute(2, 4, offsetof(Vertex, Color));
  // The glow rides along as the third coordinate.
  static_assert(offsetof(Vertex, Glow) == offsetof(Vertex, Uv) + sizeof(Vec2));
  DescribeAttribute(3, 3, offsetof(Vertex, Uv));
  _uploaded = true;
}

}  // namespace Engine

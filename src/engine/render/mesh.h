#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gpu/gpu_object.h"

namespace Engine {

struct Vertex {
  Vec3 Position{0};
  Vec3 Normal{0, 1, 0};
  Vec4 Color{1};
  Vec2 Uv{0};
  float Glow = 0;  // 1 shows the colour at full strength whatever the light: flames, lamps.
};

// Triangles in main memory. A triangle (a, b, c) is seen from the side to which
// cross(b - a, c - a) points.
struct MeshData {
  // Flat faces, whose normal comes from their corners. A quad has two vertices fewer than two triangles.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec4 color, float glow = 0);
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 color, float glow = 0);
  // A mirroring transform keeps the faces turned outwards.
  void Append(const MeshData& other, const Mat4& transform = Mat4(1));

  size_t TriangleCount() const { return Indices.size() / 3; }
  Bounds GetBounds() const;

  std::vector<Vertex> Vertices;
  std::vector<uint32_t> Indices;
};

// Geometry that can be drawn. Share one between all who look alike: they are drawn in one call.
class Mesh {
 public:
  explicit Mesh(MeshData data);
  // For geometry that changes every frame: reuses the mesh's buffers, unless a picture that is yet to be
  // drawn still holds it.
  static const std::shared_ptr<Mesh>& Refill(std::shared_ptr<Mesh>& mesh, MeshData data);

  const MeshData& Data() const { return _data; }
  const Bounds& GetBounds() const { return _bounds; }
  void SetData(MeshData data);
  // Differs between meshes and changes with their data; it rises in the order they were made.
  uint64_t Stamp() const { return _stamp; }

  // Makes its vertex array the current one. Needs a context.
  void Bind();

 private:
  MeshData _data;
  Bounds _bounds;
  uint64_t _stamp = 0;
  bool _uploaded = false;
  GpuObject _array{GpuObject::Kind::VertexArray};
  GpuObject _vertices{GpuObject::Kind::Buffer};
  GpuObject _indices{GpuObject::Kind::Buffer};
};

}  // namespace Engine

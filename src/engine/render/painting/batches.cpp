/*
 * Culls placed items against a projection, brings those that share a mesh and material together,
 * and draws each run of neighbours with one instanced call. DrawBatches merges neighbours alone,
 * so solid items gain from SortIntoBatches first, while transparent ones can keep their order from
 * far to near. World matrices of loose items travel as instance attributes, those of body parts as
 * a uniform array.
 */
#include "engine/render/painting/batches.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/matrix.hpp>
#include <tuple>
#include <utility>

#include "engine/render/gpu/graphics_context.h"
#include "engine/render/gpu/shader_program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

namespace {

// Attributes 0 to 3 belong to the vertices. The shaders declare the world rows at 4 to 6 and the
// tint at 7, so both sides must change together.
constexpr GLuint FIRST_INSTANCE_ATTRIBUTE = 4;

// Three rows of the world matrix, then the tint.
using Instance = std::array<Vec4, 4>;

bool IsMirrored(const DrawList::Item& item) { return glm::determinant(glm::mat3(item.World)) < 0; }

// For body parts the body alone decides, and a part never joins a loose item. Mirroring counts
// because the winding is set once for a whole draw call.
bool LookAlike(const DrawList::Item& a, const DrawList::Item& b) {
  if (a.Body || b.Body) return a.Body == b.Body;
  return a.Shape == b.Shape && a.Look == b.Look && IsMirrored(a) == IsMirrored(b);
}

// The attribute pointers are recorded in the vertex array bound at the time, so the mesh must be
// bound before this.
void BindInstances(std::span<const PlacedItem> batch) {
  static GpuObject buffer(GpuObject::Kind::Buffer);
  std::vector<Instance> instances;
  instances.reserve(batch.size());
  for (const PlacedItem& placed : batch) {
    const Mat4 rows = glm::transpose(placed.Item->World);
    instances.push_back({rows[0], rows[1], rows[2], placed.Item->Tint});
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
  glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(Instance), instances.data(), GL_STREAM_DRAW);
  for (GLuint row = 0; row < std::tuple_size_v<Instance>; ++row) {
    const GLuint location = FIRST_INSTANCE_ATTRIBUTE + row;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(row * sizeof(Vec4)));
    glVertexAttribDivisor(location, 1);
  }
}

// A part that is not among them shrinks to a point.
void SetJoints(ShaderProgram& program, std::span<const PlacedItem> parts) {
  std::array<Vec4, DrawList::MOST_BODY_PARTS * 3> joints{};
  for (const PlacedItem& part : parts) {
    const Mat4 rows = glm::transpose(part.Item->World);
    for (int row = 0; row < 3; ++row) joints[part.Item->PartIndex * 3 + row] = rows[row];
  }
  program.Set("uJoints", joints);
}

Mesh& MeshOf(const DrawList::Item& item) { return item.Body ? *item.Body : *item.Shape; }

void DrawBatch(std::span<const PlacedItem> batch) {
  const DrawList::Item& item = *batch.front().Item;
  MeshOf(item).Bind();
  BindInstances(batch);
  item.Look->TwoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
  // The world is left-handed, so a face turned to the camera runs clockwise on the screen.
  glFrontFace(IsMirrored(item) ? GL_CCW : GL_CW);
  const MeshData& data = MeshOf(item).Data();
  glDrawElementsInstanced(GL_TRIANGLES, data.Indices.size(), GL_UNSIGNED_INT, nullptr, batch.size());
  DrawCounts::Count(data.TriangleCount() * batch.size());
}

}  // namespace

std::vector<PlacedItem> ItemsInView(std::span<const PlacedItem> items, const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  const std::array<Vec4, 6> sides{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  std::vector<PlacedItem> seen;
  for (const PlacedItem& item : items) {
    const Vec4 center(item.Box.Center(), 1);
    const Vec3 reach = item.Box.Size() * 0.5f;
    const auto isOutside = [&](Vec4 side) {
      // Reach projected on the side's normal finds the corner that lies furthest inside. For the
      // side x >= -5, a center at -7 with reach 1 gives -1 and is dropped; reach 3 gives 1 and
      // stays.
      return glm::dot(side, center) + glm::dot(glm::abs(Vec3(side)), reach) < 0;
    };
    if (std::ranges::none_of(sides, isOutside)) seen.push_back(item);
  }
  return seen;
}

// The width is that of the mesh itself, before the item's scale. The material's address serves
// only to group.
void SortIntoBatches(std::vector<PlacedItem>& items) {
  std::ranges::stable_sort(items, {}, [](const PlacedItem& placed) {
    const DrawList::Item& item = *placed.Item;
    const Bounds& box = MeshOf(item).GetBounds();
    return std::tuple(box.Max.x - box.Min.x, MeshOf(item).Stamp(), item.Look.get());
  });
}

void DrawBatches(std::span<const PlacedItem> items, const PrepareProgram& prepare) {
  std::pair<const Material*, bool> prepared;
  ShaderProgram* program = nullptr;
  while (!items.empty()) {
    const DrawList::Item& first = *items.front().Item;
    size_t count = 1;
    while (count < items.size() && LookAlike(first, *items[count].Item)) ++count;
    const std::pair<const Material*, bool> wanted(first.Look.get(), first.Body != nullptr);
    // Looks are never null here, so the first run always differs from the empty pair and sets the
    // program. Later runs with the same material skip the setup.
    if (std::exchange(prepared, wanted) != wanted) program = &prepare(*first.Look, wanted.second);
    if (first.Body) SetJoints(*program, items.first(count));
    // A body is one mesh whose vertices pick their own joint: twelve parts make one instance, yet
    // all twelve items are passed over.
    DrawBatch(items.first(first.Body ? 1 : count));
    items = items.subspan(count);
  }
  glBindVertexArray(0);
}

}  // namespace Engine

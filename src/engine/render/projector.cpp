/*
 * Draws a flat patch with a fading rim on the ground below a node. Submit takes the outline number
 * from the material, finds its mesh in a cache that the launch shares, and has Patch build one
 * only when that number is new. Size, aspect ratio and place go into the matrix, so projectors of
 * one shape can share a mesh.
 */
#include "engine/render/projector.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

namespace {

constexpr uint32_t SPOKES = 36;
// From the middle outwards: the share of the radius, and the opacity there.
constexpr std::array<Vec2, 5> RINGS{{{0, 1}, {0.62f, 1}, {0.74f, 0.8f}, {0.88f, 0.22f}, {1, 0}}};

// Each spoke adds five vertices, one per ring, so vertex (spoke, ring) sits at spoke * 5 + ring.
// The waves add at most 0.13 + 0.07 + 0.04 to 0.76, which keeps the outline within radius 1.
MeshData Patch(int shape) {
  MeshData data;
  for (uint32_t spoke = 0; spoke < SPOKES; ++spoke) {
    const float angle = 2 * PI * spoke / SPOKES;
    const float radius = 0.76f + 0.13f * std::sin(3 * angle + shape * 2.1f) +
                         0.07f * std::sin(5 * angle + shape * 4.7f) + 0.04f * std::sin(2 * angle + shape);
    for (const Vec2 ring : RINGS) {
      data.Vertices.push_back(
          {Vec3(std::cos(angle), 0, std::sin(angle)) * radius * ring.x, Axis::UP, {1, 1, 1, ring.y}});
    }
    for (uint32_t ring = 0; ring + 1 < RINGS.size(); ++ring) {
      const uint32_t here = spoke * RINGS.size() + ring;
      // The modulo joins the last spoke to the first: after spoke 35 comes 0.
      const uint32_t next = (spoke + 1) % SPOKES * RINGS.size() + ring;
      data.Indices.insert(data.Indices.end(), {here, next, here + 1, next, next + 1, here + 1});
    }
  }
  return data;
}

struct Patches {
  std::map<int, std::shared_ptr<Mesh>> ByShape;
};

}  // namespace

REGISTER_TYPE(Projector);

void Projector::Describe(Fields<Projector>& fields) {
  fields.Base<Renderer>()
      .Optional("size", &Projector::Size)
      .Optional("aspectRatio", &Projector::AspectRatio)
      .Optional("groundHeight", &Projector::GroundHeight);
}

void Projector::Submit(DrawList& list) {
  const int shape = RoundToInt(SharedMaterial()->GetFloat("_Shape"));
  std::shared_ptr<Mesh>& patch = LaunchState<Patches>().ByShape[shape];
  if (!patch) patch = std::make_shared<Mesh>(Patch(shape));
  // Only x and z are used; the node's height has no effect on the patch.
  const Vec3 above = GetNode()->Position();
  const Mat4 onGround = glm::translate(Mat4(1), {above.x, GroundHeight, above.z});
  list.Add({patch, SharedMaterial(), glm::scale(onGround, {Size * AspectRatio, 1, Size})});
}

std::shared_ptr<Material> Projector::DefaultMaterial() const { return Material::Named("CloudShadow1"); }

}  // namespace Engine

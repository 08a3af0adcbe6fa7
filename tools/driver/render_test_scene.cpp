/*
 * Builds an island, its sea and its lighting wholly in code, as a load for the renderer. Noise and
 * an ellipse give the height of the land, from which the ground is meshed, while plants and
 * buildings are outlines turned about an axis. Ground, sea and plants share one measure of the
 * distance from the coast, so a change to it moves the shoreline, the colours and the planting
 * together.
 */
#include "tools/driver/render_test_scene.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Tools {

using namespace Engine;

namespace {

constexpr int PLANTS = 500;
constexpr int BUILDINGS = 10;
// Half the extent along x; along z the grid reaches twice as far, which makes it 64 by 128 units.
constexpr int GRID_REACH = 32;
constexpr float SEA_LEVEL = -0.5f;

// 0 on the coast, rising inland.
float Inland(float x, float z) {
  // Leaving the noise aside, this is 1 at the origin, 0 at x = 13 or z = 27, and -1 at x = 26, so
  // the coast is an ellipse that the noise makes ragged.
  return 1 - glm::length(Vec2(x / 13, z / 27)) + (Noise(x * 0.15f + 20, z * 0.15f + 20) - 0.5f) * 0.4f;
}

float HeightAt(float x, float z) {
  // The lower of a shore slope and rolling noise. The slope is at sea level where Inland is 0 and
  // climbs 5 units for each 1 of it, so at 0.12 it has reached 0.1.
  return std::min(SEA_LEVEL + Inland(x, z) * 5, Noise(x * 0.3f + 50, z * 0.3f + 50) * 0.5f);
}

// Turns an outline of (radius, height) points about the upright axis.
void AddTurned(MeshData& data, const std::vector<Vec2>& outline, int sides, Vec3 color) {
  // The side may equal the number of sides: the angle is then 360 degrees, which meets the first
  // column again and closes the shape.
  const auto point = [&](int side, size_t ring) {
    return AroundAxis(360.0f * side / sides, Axis::UP) * Vec3(0, outline[ring].y, -outline[ring].x);
  };
  for (int side = 0; side < sides; ++side) {
    for (size_t ring = 0; ring + 1 < outline.size(); ++ring) {
      // Where a ring has radius 0 two corners of the quad fall together, which is how crowns and
      // roofs close to a point. The outlines here run from the bottom up; reversing one would turn
      // its faces round.
      data.AddQuad(point(side + 1, ring), point(side + 1, ring + 1), point(side, ring + 1), point(side, ring),
                   {color, 1});
    }
  }
}

// The step must divide 64, or the last row of quads would reach beyond the edge. The white given
// here is replaced by both callers.
MeshData Grid(int step, const std::function<Vec3(float, float)>& point) {
  MeshData data;
  for (int x = -GRID_REACH; x < GRID_REACH; x += step) {
    for (int z = -GRID_REACH * 2; z < GRID_REACH * 2; z += step) {
      data.AddQuad(point(x, z), point(x, z + step), point(x + step, z + step), point(x + step, z), Vec4(1));
    }
  }
  return data;
}

MeshData Ground() {
  // The sea bed is kept flat at -2, however far the slope would fall.
  MeshData data = Grid(1, [](float x, float z) { return Vec3(x, std::max(HeightAt(x, z), -2.0f), z); });
  for (Vertex& vertex : data.Vertices) {
    vertex.Color = vertex.Position.y < -0.1f ? Vec4(0.93f, 0.84f, 0.6f, 1) : Vec4(0.53f, 0.76f, 0.33f, 1);
  }
  return data;
}

MeshData Sea() {
  MeshData data = Grid(2, [](float x, float z) { return Vec3(x, SEA_LEVEL, z); });
  for (Vertex& vertex : data.Vertices) {
    const float inland = Inland(vertex.Position.x, vertex.Position.z);
    // 1 on the coast and 0 where Inland is -0.25; further out it goes below 0.
    vertex.Uv.x = 1 + inland * 4;
    vertex.Color = Lerp(Vec4(0.16f, 0.6f, 0.8f, 1), Vec4(0.42f, 0.85f, 0.85f, 1), 1 + inland * 2.5f);
  }
  return data;
}

MeshData Plant(int kind) {
  MeshData data;
  // The trunk ends at 0.7 and the crown begins at 0.5, so the two overlap and leave no gap.
  AddTurned(data, {{0.14f, 0}, {0.1f, 0.7f}}, 5, {0.55f, 0.38f, 0.24f});
  const float height = 1.3f + 0.25f * kind;
  AddTurned(data, {{0, 0.5f}, {0.45f, 0.6f}, {0.62f, height * 0.65f}, {0.42f, height * 0.92f}, {0, height}},
            9, {0.26f + 0.07f * kind, 0.6f + 0.03f * kind, 0.27f});
  return data;
}

MeshData Building(int kind) {
  MeshData data;
  // The kind also sets the number of sides: kinds 0 to 9 give 4 to 13.
  AddTurned(data, {{1.4f, 0}, {1.3f, 2}}, 4 + kind, {1, 0.95f, 0.85f});
  AddTurned(data, {{0, 2}, {1.8f, 2}, {0, 3.6f}}, 4 + kind, {0.9f, 0.33f + 0.04f * kind, 0.24f});
  return data;
}

Ref<MeshRenderer> Place(const std::string& name, std::shared_ptr<Mesh> mesh, Vec3 position) {
  const Ref<MeshRenderer> renderer = Node::Create(name)->Add<MeshRenderer>();
  renderer->GetNode()->SetPosition(position);
  renderer->SetMesh(std::move(mesh));
  return renderer;
}

void Scatter() {
  RandomStream chance;
  std::array<std::shared_ptr<Mesh>, 5> kinds;
  // The 500 plants share five meshes, where each building has one of its own.
  for (size_t kind = 0; kind < kinds.size(); ++kind) kinds[kind] = std::make_shared<Mesh>(Plant(kind));
  // Only a plant that is placed is counted, so rejected points are drawn again until there are
  // exactly 500.
  for (int planted = 0; planted < PLANTS;) {
    const float x = chance.Float(-14, 14);
    const float z = chance.Float(-28, 28);
    // Keeps plants off the beach and out of the middle strip, where the buildings stand at x = 2.4
    // and -2.4.
    if (Inland(x, z) < 0.12f || std::abs(x) < 5) continue;
    const Ref<MeshRenderer> plant = Place("Plant", kinds[planted++ % kinds.size()], {x, HeightAt(x, z), z});
    plant->SetMaterial(Material::Named("Foliage"));
    plant->GetNode()->SetLocalScale(chance.Float(0.5f, 1.1f));
  }
  for (int index = 0; index < BUILDINGS; ++index) {
    // Alternates between two rows: index 0 stands at x = -2.4, z = -18, and index 9 at x = 2.4, z
    // = 18.
    Place("Building", std::make_shared<Mesh>(Building(index)),
          {index % 2 ? 2.4f : -2.4f, 0, index * 4.0f - 18});
  }
}

}  // namespace

Ref<Camera> BuildRenderTestScene() {
  Place("Ground", std::make_shared<Mesh>(Ground()), Vec3(0))->CastsShadow = false;
  Place("Sea", std::make_shared<Mesh>(Sea()), Vec3(0))->SetMaterial(Material::Named("Water"));
  Scatter();

  Atmosphere& air = Node::Create("Lighting")->Add<Lighting>()->Air;
  air.HasSky = true;
  air.FogStart = 60;
  air.FogEnd = 140;
  const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
  camera->FieldOfView = 45;
  camera->GetNode()->SetPosition({0, 46, -46});
  // The camera is 46 up and 41 back from this point, so it looks down at about 48 degrees.
  camera->GetNode()->LookAt({0, 0, -5});
  return camera;
}

}  // namespace Tools

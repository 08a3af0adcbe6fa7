/*
 * Builds one of three simple meshes, a level square, an upright square or a ring of 32 panels,
 * when the component is created. All are made of quads from AddPanel, which spreads the picture's
 * columns over them.
 */
#include "engine/render/sheet_renderer.h"

#include "engine/render/mesh.h"

namespace Engine {

namespace {

constexpr int RING_SIDES = 32;
// Keeps a repeating picture's top and bottom rows from bleeding into each other.
constexpr float EDGE_INSET = 0.005f;

// A quad that shows the picture's columns between two values of u.
void AddPanel(MeshData& data, const std::array<Vec3, 4>& corners, float fromU, float toU) {
  data.AddQuad(corners[0], corners[1], corners[2], corners[3], Vec4(1));
  // The last four vertices are those of the quad just added; their u from 0 to 1 is stretched over
  // this panel's share of the picture.
  for (Vertex& vertex : std::span(data.Vertices).last(4)) {
    vertex.Uv = {Lerp(fromU, toU, vertex.Uv.x), Lerp(EDGE_INSET, 1 - EDGE_INSET, vertex.Uv.y)};
  }
}

MeshData Build(SheetRenderer::Form form, float repeats) {
  constexpr float HALF = 0.5f;
  MeshData data;
  if (form == SheetRenderer::Form::Level) {
    AddPanel(data, {{{-HALF, 0, -HALF}, {-HALF, 0, HALF}, {HALF, 0, HALF}, {HALF, 0, -HALF}}}, 0, repeats);
  } else if (form == SheetRenderer::Form::Upright) {
    AddPanel(data, {{{-HALF, -HALF, 0}, {-HALF, HALF, 0}, {HALF, HALF, 0}, {HALF, -HALF, 0}}}, 0, repeats);
  } else {
    // Side 32 comes round to the angle of side 0, which closes the wall.
    const auto foot = [](int side) {
      return AroundAxis(360.0f * side / RING_SIDES, Axis::UP) * Vec3(0, 0, HALF);
    };
    for (int side = 0; side < RING_SIDES; ++side) {
      // With 8 repeats, panel 4 shows u from 1 to 1.25, and panel 5 goes on from there.
      AddPanel(data, {foot(side), foot(side) + Axis::UP, foot(side + 1) + Axis::UP, foot(side + 1)},
               repeats * side / RING_SIDES, repeats * (side + 1) / RING_SIDES);
    }
  }
  return data;
}

}  // namespace

REGISTER_TYPE(SheetRenderer);

void SheetRenderer::Describe(Fields<SheetRenderer>& fields) {
  fields.Base<MeshRenderer>()
      .Optional("shape", &SheetRenderer::Shape)
      .Optional("repeats", &SheetRenderer::Repeats);
}

// The mesh takes Shape and Repeats as they are at this moment; it does not follow later changes.
void SheetRenderer::OnCreate() { SetMesh(std::make_shared<Mesh>(Build(Shape, Repeats))); }

}  // namespace Engine

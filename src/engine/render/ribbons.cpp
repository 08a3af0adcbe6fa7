/*
 * Turns a row of knots into a band of triangles that faces the camera. LineRenderer makes its
 * knots from fixed points and TrailRenderer from the places its node has passed; both hand them to
 * SubmitRibbon, which builds the mesh anew for each draw list because the band's sideways
 * direction depends on the view. A knot's Along value picks its width, its colour and its place
 * across the picture.
 */
#include "engine/render/ribbons.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

REGISTER_TYPE(LineRenderer);
REGISTER_TYPE(TrailRenderer);

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
  fields.Base<Renderer>()
      .Optional("startWidth", &RibbonRenderer::StartWidth)
      .Optional("endWidth", &RibbonRenderer::EndWidth)
      .Optional("startColor", &RibbonRenderer::StartColor)
      .Optional("endColor", &RibbonRenderer::EndColor);
}

void RibbonRenderer::SubmitRibbon(const std::vector<Knot>& knots, DrawList& list) {
  // A single knot has no direction to run in.
  if (knots.size() < 2) return;
  MeshData data;
  for (uint32_t index = 0; index < knots.size(); ++index) {
    const auto [position, along] = knots[index];
    // The direction runs from the knot before to the knot after, clamped at the ends: of three
    // knots, the first uses 1 - 0, the second 2 - 0 and the last 2 - 1.
    const Vec3 way = knots[std::min<size_t>(index + 1, knots.size() - 1)].Position -
                     knots[std::max(index, 1u) - 1].Position;
    // Square to both the band and the line of sight, so the width is seen in full; half of it goes
    // to each side.
    const Vec3 side =
        Normalized(glm::cross(way, position - list.View.Position)) * (Lerp(StartWidth, EndWidth, along) / 2);
    const Vec4 color = ToVector(Lerp(StartColor, EndColor, along));
    data.Vertices.push_back({position - side, -list.View.Forward, color, {along, 0}});
    data.Vertices.push_back({position + side, -list.View.Forward, color, {along, 1}});
    if (index == 0) continue;
    // Each knot adds two vertices, and each knot after the first joins its pair to the one before:
    // knot 1 gives the triangles 0, 1, 2 and 2, 1, 3.
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) data.Indices.push_back((index - 1) * 2 + corner);
  }
  list.Add({Mesh::Refill(_mesh, std::move(data)), SharedMaterial()});
}

std::shared_ptr<Material> RibbonRenderer::DefaultMaterial() const { return Material::Named("Translucent"); }

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Base<RibbonRenderer>()
      .Optional("points", &LineRenderer::Points)
      .Optional("inWorldSpace", &LineRenderer::InWorldSpace);
}

void LineRenderer::Submit(DrawList& list) {
  std::vector<Knot> knots;
  for (const Vec3 point : Points) {
    // Counts from 1, so three points lie at 0, 0.5 and 1 by number, whatever the distances between
    // them.
    knots.push_back({InWorldSpace ? point : GetNode()->PointToWorld(point),
                     InverseLerp(1, Points.size(), knots.size() + 1)});
  }
  SubmitRibbon(knots, list);
}

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
  fields.Base<RibbonRenderer>()
      .Optional("seconds", &TrailRenderer::Seconds)
      .Optional("minStep", &TrailRenderer::MinStep);
}

TrailRenderer::TrailRenderer() {
  StartWidth = 0.4f;
  EndWidth = 0;
  EndColor = Color::WHITE.WithAlpha(0);
}

void TrailRenderer::Submit(DrawList& list) {
  // The node's present place comes first, so the band reaches it even when it has moved less than
  // MinStep since the last mark.
  std::vector<Knot> knots{{GetNode()->Position(), 0}};
  for (const Mark& mark : _marks) {
    // Two knots in one place would have no direction between them.
    if (mark.Position == knots.back().Position) continue;
    // Along follows age and not length: with Seconds at 0.4, a mark 0.1 seconds old lies at 0.25.
    knots.push_back({mark.Position, InverseLerp(0, Seconds, Time::Game() - mark.Time)});
  }
  SubmitRibbon(knots, list);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  // Without this, a trail enabled again elsewhere would stretch from its old place to the new one.
  Clear();
}

// New marks go in at the front and old ones leave at the back. The newest mark stays however old
// it is, so a resting node adds no more.
void TrailRenderer::OnLateUpdate() {
  const Vec3 here = GetNode()->Position();
  if (_marks.empty() || glm::distance(_marks.front().Position, here) >= MinStep)
    _marks.push_front({here, Time::Game()});
  while (_marks.size() > 1 && Time::Game() - _marks.back().Time > Seconds) _marks.pop_back();
}

}  // namespace Engine

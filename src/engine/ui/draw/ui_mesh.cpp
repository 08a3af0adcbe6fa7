/*
 * Builds textured quads from rectangles and cuts convex polygons along straight edges, carrying
 * texture coordinates along with positions. ClipPolygon applies the edges one after another
 * through ClipAt; UiMesh::Clip uses it on each quad and turns what is left back into quads.
 */
#include "engine/ui/draw/ui_mesh.h"

namespace Engine {
namespace {

void ClipAt(std::vector<UiVertex>& polygon, const ClipEdge& edge) {
  const auto isKept = [&](const UiVertex& vertex) { return edge.DistanceTo(vertex.Position) >= 0; };
  // Spares untouched polygons the copy, and returns for an empty one too.
  if (std::ranges::all_of(polygon, isKept)) return;

  std::vector<UiVertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const UiVertex& from = polygon[i];
    const UiVertex& to = polygon[(i + 1) % polygon.size()];
    if (isKept(from)) kept.push_back(from);
    if (isKept(from) == isKept(to)) continue;
    const float distance = edge.DistanceTo(from.Position);
    // One end is kept and the other is not, so the difference is never zero. Distances 3 and -1
    // give t = 3/4, the point where the side crosses the edge.
    const float t = distance / (distance - edge.DistanceTo(to.Position));
    kept.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t)});
  }
  polygon = std::move(kept);
}

}  // namespace

UiMesh::Quad& UiMesh::Add(const Rect& rect, const TextureArea& area, Color tint) {
  // Counter-clockwise from the bottom left, with the same fractions for position and texture. The
  // reference returned lets the caller set the quad's flags, and holds until another quad is
  // added.
  constexpr Vec2 CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Quad& quad = Quads.emplace_back();
  for (int i = 0; i < 4; ++i) quad.Corners[i] = {PointIn(rect, CORNERS[i]), PointIn(area.Uv, CORNERS[i])};
  quad.Source = area.Source;
  quad.Tint = tint;
  return quad;
}

void UiMesh::Clip(std::span<const ClipEdge> edges) {
  // The old quads are moved out first, so that the pieces can be pushed into Quads during the
  // loop.
  for (Quad quad : std::exchange(Quads, {})) {
    std::vector<UiVertex> polygon(std::begin(quad.Corners), std::end(quad.Corners));
    ClipPolygon(polygon, edges);
    // Each piece takes the first corner and three in a row, repeating the last when they run out.
    // Five corners become 0-1-2-3 and 0-3-4-4, a triangle becomes 0-1-2-2, and fewer than three
    // leave nothing.
    for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
      quad.Corners[0] = polygon[0];
      for (size_t j = 0; j < 3; ++j) quad.Corners[j + 1] = polygon[std::min(i + j, polygon.size() - 1)];
      Quads.push_back(quad);
    }
  }
}

void ClipPolygon(std::vector<UiVertex>& polygon, std::span<const ClipEdge> edges) {
  for (const ClipEdge& edge : edges) ClipAt(polygon, edge);
}

}  // namespace Engine

/*
 * Finds the closest walkable point to a given one across all enabled surfaces. Each surface
 * gathers its triangles in world space on the first query, either from its Size or from the meshes
 * below its node, and sorts them into boxed patches. NearestPoint() skips patches whose box is too
 * far away. The patches are kept until SetTriangles() replaces them, so meshes that move later are
 * not noticed.
 */
#include "engine/render/navigation_surface.h"

#include "engine/render/enabled_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

namespace {

constexpr float PATCH_SIDE = 4;

Vec3 NearestOnEdge(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 edge = to - from;
  // The ratio is how far along the edge the point lies: for an edge from x = 0 to x = 4 and a
  // point at x = 1 it is 4 / 16 = 0.25. An edge without length would divide by zero.
  return edge == Vec3(0) ? from : Lerp(from, to, glm::dot(point - from, edge) / glm::dot(edge, edge));
}

// A point on the inner side of all three edges drops straight onto the plane; otherwise the answer
// lies on an edge. Over the corners (0, 0, 0), (0, 0, 4) and (4, 0, 0), the point (1, 5, 1) gives
// (1, 0, 1).
Vec3 NearestOnTriangle(Vec3 point, const NavigationSurface::Triangle& corners) {
  const Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
  Vec3 nearest = corners[0];
  bool isOver = true;
  for (size_t index = 0; index < corners.size(); ++index) {
    const Vec3 from = corners[index];
    const Vec3 to = corners[(index + 1) % corners.size()];
    isOver = isOver && glm::dot(glm::cross(to - from, point - from), normal) > 0;
    const Vec3 onEdge = NearestOnEdge(point, from, to);
    if (glm::distance(point, onEdge) < glm::distance(point, nearest)) nearest = onEdge;
  }
  return isOver ? point - normal * glm::dot(point - corners[0], normal) : nearest;
}

}  // namespace

REGISTER_TYPE(NavigationSurface);

void NavigationSurface::Describe(Fields<NavigationSurface>& fields) {
  fields.Optional("size", &NavigationSurface::Size)
      .Optional("maxSlope", &NavigationSurface::MaxSlope)
      .Optional("minHeight", &NavigationSurface::MinHeight)
      .Optional("maxHeight", &NavigationSurface::MaxHeight);
}

std::optional<Vec3> NavigationSurface::NearestPoint(Vec3 point, float maxDistance) {
  std::optional<Vec3> nearest;
  for (const Ref<NavigationSurface>& surface : EnabledList<NavigationSurface>::All()) {
    for (const Patch& patch : surface->Patches()) {
      // Clamping gives the nearest point of the box, and no triangle inside can be closer than
      // that.
      if (glm::distance(point, glm::clamp(point, patch.Box.Min, patch.Box.Max)) > maxDistance) continue;
      for (const Triangle& triangle : patch.Triangles) {
        const Vec3 candidate = NearestOnTriangle(point, triangle);
        const float distance = glm::distance(point, candidate);
        if (distance > maxDistance) continue;
        // Each hit narrows the search: after one at distance 3, boxes and triangles farther than 3
        // are skipped.
        maxDistance = distance;
        nearest = candidate;
      }
    }
  }
  return nearest;
}

void NavigationSurface::SetTriangles(const std::vector<Triangle>& triangles) {
  std::map<std::pair<int, int>, Patch> byCell;
  for (const Triangle& triangle : triangles) {
    // The first corner alone picks the cell: x = 5, z = -3 falls in (1, -1). The triangle may
    // reach beyond it, which is why the box takes in all corners.
    Patch& patch = byCell[{RoundToInt(triangle[0].x / PATCH_SIDE), RoundToInt(triangle[0].z / PATCH_SIDE)}];
    patch.Triangles.push_back(triangle);
    for (const Vec3 corner : triangle) patch.Box.Include(corner);
  }
  // Set even when there are no triangles, so that Patches() does not survey an empty surface again
  // on every query.
  _patches.emplace();
  for (auto& [cell, patch] : byCell) _patches->push_back(std::move(patch));
}

void NavigationSurface::OnEnable() { EnabledList<NavigationSurface>::Join(this); }

void NavigationSurface::OnDisable() { EnabledList<NavigationSurface>::Leave(this); }

const std::vector<NavigationSurface::Patch>& NavigationSurface::Patches() {
  if (!_patches) SetTriangles(Survey());
  return *_patches;
}

std::vector<NavigationSurface::Triangle> NavigationSurface::Survey() const {
  // A given size makes a flat rectangle centred on the node, with Size.y running along z; slope
  // and height limits are not applied. Size (6, 4) spans x from -3 to 3 and z from -2 to 2.
  if (Size.x > 0) {
    const auto corner = [&](float x, float z) {
      return GetNode()->PointToWorld(Vec3(x * Size.x, 0, z * Size.y) / 2.0f);
    };
    return {{corner(-1, -1), corner(-1, 1), corner(1, 1)}, {corner(-1, -1), corner(1, 1), corner(1, -1)}};
  }
  std::vector<Triangle> triangles;
  for (const Ref<MeshRenderer>& renderer : GetNode()->GetAllInChildren<MeshRenderer>()) {
    for (const MeshRenderer::Part& part : renderer->Parts()) {
      if (!part.Joint || (part.Look ? part.Look : renderer->SharedMaterial())->Shader != "lit") continue;
      MeshData placed;
      // Append() keeps mirrored parts facing outwards, which the slope test relies on.
      placed.Append(part.Shape->Data(), part.Joint->LocalToWorld());
      const auto corner = [&](size_t index) { return placed.Vertices[placed.Indices[index]].Position; };
      for (size_t first = 0; first < placed.Indices.size(); first += 3) {
        const Triangle triangle{corner(first), corner(first + 1), corner(first + 2)};
        if (IsWalkable(triangle)) triangles.push_back(triangle);
      }
    }
  }
  return triangles;
}

bool NavigationSurface::IsWalkable(const Triangle& triangle) const {
  const Vec3 normal = Normalized(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
  // The y of a unit normal is the cosine of the slope: a MaxSlope of 60 needs at least 0.5. Faces
  // that point down have a negative y, so ceilings fail for limits below 90.
  return normal.y >= std::cos(glm::radians(MaxSlope)) && std::ranges::all_of(triangle, [&](Vec3 corner) {
           return corner.y >= MinHeight && corner.y <= MaxHeight;
         });
}

}  // namespace Engine

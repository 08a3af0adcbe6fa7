/*
 * Builds triangle shapes by stacking loops of points and skinning between them. Box, Lathe,
 * Extrusion and Tube each lay out loops, and Skin turns neighbouring loops into faces numbered by
 * band and side. Ends are closed either by loops shrunk to a point, or by AddCaps, which
 * triangulates the cross-section. Outward faces depend on the direction of the loops, so outlines
 * that run clockwise are reversed first. The profile functions make input for Lathe. Nothing is
 * kept between calls, so equal input gives equal shapes.
 */
#include "engine/models/shapes.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/base/random.h"

namespace Engine::Shapes {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
// Compared with the squared length of a cross product, which is four times the square of the
// triangle's area.
constexpr float NO_AREA = 1e-14f;
constexpr int RING_SEGMENTS = 6;

using Loop = std::vector<glm::vec3>;

void AddFace(Shape& shape, glm::vec3 a, glm::vec3 b, glm::vec3 c, int band, int side) {
  const glm::vec3 normal = glm::cross(b - a, c - a);
  // Flat triangles are dropped, which lets a loop shrunk to one point close an end: each quad
  // there leaves one triangle.
  if (glm::dot(normal, normal) > NO_AREA) shape.push_back({{a, b, c}, band, side});
}

// Skins a stack of loops. Each repeats its first point if it is closed, and turns by the
// right-hand rule about the direction in which the stack grows.
Shape Skin(const std::vector<Loop>& loops) {
  Shape shape;
  // Loops must have equal point counts, since side indexes both. Four loops make bands 0 to 2.
  for (int band = 0; band + 1 < std::ssize(loops); ++band) {
    const Loop& low = loops[band];
    const Loop& high = loops[band + 1];
    for (int side = 0; side + 1 < std::ssize(low); ++side) {
      AddFace(shape, low[side], low[side + 1], high[side + 1], band, side);
      AddFace(shape, low[side], high[side + 1], high[side], band, side);
    }
  }
  return shape;
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const Outline& outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area / 2;
}

bool IsEar(const Outline& outline, const std::vector<int>& left, std::array<int, 3> ear) {
  const glm::vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
  // Straight corners pass, as their flat triangle is dropped later; refusing them could stall the
  // clipping on points in a line.
  if (Cross(b - a, c - b) < 0) return false;
  return std::ranges::none_of(left, [&](int index) {
    const glm::vec2 p = outline[index];
    // Compared by place, not index, so a repeated point does not block the ear it touches.
    if (p == a || p == b || p == c) return false;
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
  });
}

// Ear clipping of an anticlockwise outline. One that crosses itself is left partly open.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    if (!IsEar(outline, left, ear)) {
      ++i;
      continue;
    }
    triangles.push_back(ear);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    // A cut can turn an earlier corner into an ear, so the search starts again. It ends when a
    // full pass finds none. A square 0 1 2 3 gives (3, 0, 1), then (3, 1, 2).
    i = 0;
  }
  return triangles;
}

// Closes both ends of a sweep whose cross-section is `outline`.
void AddCaps(Shape& shape, const Outline& outline, const Loop& back, const Loop& front) {
  for (const auto& [a, b, c] : Triangulate(outline)) {
    AddFace(shape, front[a], front[b], front[c], 0, 0);
    AddFace(shape, back[a], back[c], back[b], 0, 0);
  }
}

Loop OutlineLoop(const Outline& outline, float inset, float z) {
  constexpr float SHARPEST_MITRE = 0.4f;
  const size_t count = outline.size();
  Loop loop;
  for (size_t i = 0; i <= count; ++i) {
    const glm::vec2 point = outline[i % count];
    const glm::vec2 in = glm::normalize(point - outline[(i + count - 1) % count]);
    const glm::vec2 out = glm::normalize(outline[(i + 1) % count] - point);
    // The two edges' left normals, scaled so that both edges move by the inset: at a square corner
    // from +x to +y this is (-1, 1). The floor on the divisor keeps sharp spikes from shooting far
    // out.
    const glm::vec2 mitre =
        glm::vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), SHARPEST_MITRE);
    loop.emplace_back(point + mitre * inset, z);
  }
  return loop;
}

Loop ChamferedLoop(float x, float y, float z, float cut) {
  return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z}, {x - cut, y, -z}, {cut - x, y, -z},
          {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}, {x - cut, y, z}};
}

std::vector<TubePoint> Smoothed(const std::vector<TubePoint>& path, int steps) {
  const int last = static_cast<int>(path.size()) - 1;
  // Repeating the end points gives the first and last segments the neighbours that the curve
  // needs.
  const auto at = [&](int i) { return path[std::clamp(i, 0, last)].Position; };
  std::vector<TubePoint> points;
  for (int i = 0; i < last; ++i) {
    const glm::vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      // A Catmull-Rom curve, which passes through the path's own points; with one step those are
      // all that remain.
      const glm::vec3 bend = (2.f * a - 5.f * b + 4.f * c - d) + t * (3.f * (b - c) + d - a);
      points.push_back({b + 0.5f * t * (c - a + t * bend), std::lerp(path[i].Radius, path[i + 1].Radius, t)});
    }
  }
  points.push_back(path.back());
  return points;
}

// The loops that close a shape's ends take the colour of the band next to them.
void FoldEndBands(Shape& shape, int bandsInside, int segmentsPerBand) {
  // With two path segments of four steps, bands 0 to 9 become 0 to 7 and then 0 or 1.
  for (Face& face : shape) face.Band = std::clamp(face.Band - 1, 0, bandsInside - 1) / segmentsPerBand;
}

}  // namespace

Shape Box(glm::vec3 size, float bevel, glm::vec2 taper) {
  const glm::vec3 half = size / 2.f;
  // Keeps opposite bevels from crossing on a thin box.
  const float cut = std::min({bevel, half.x, half.y, half.z});
  const Loop bottom = ChamferedLoop(half.x - cut, -half.y, half.z - cut, 0);
  const Loop top = ChamferedLoop(half.x - cut, half.y, half.z - cut, 0);
  Shape shape =
      Skin({Loop(bottom.size(), bottom[0]), bottom, ChamferedLoop(half.x, cut - half.y, half.z, cut),
            ChamferedLoop(half.x, half.y - cut, half.z, cut), top, Loop(top.size(), top[0])});
  for (Face& face : shape) {
    for (glm::vec3& corner : face.Corners) {
      const float height = corner.y / size.y + 0.5f;
      corner.x *= std::lerp(1.f, taper.x, height);
      corner.z *= std::lerp(1.f, taper.y, height);
    }
  }
  return shape;
}

Shape Lathe(Outline profile, int sides, float arc) {
  const int bands = static_cast<int>(profile.size()) - 1;
  const bool closed = profile.front() == profile.back();
  // An open profile is joined to the axis, which closes its ends. A closed one, such as a ring,
  // has no ends to join.
  if (!closed) {
    profile.insert(profile.begin(), {0, profile.front().y});
    profile.emplace_back(0, profile.back().y);
  }
  if (SignedArea(profile) < 0) std::ranges::reverse(profile);

  const float sweep = glm::radians(arc);
  const bool whole = arc >= 360;
  // A whole lathe shows a flat side to the front, so that four sides make an upright square.
  const float start = whole ? sweep / static_cast<float>(sides) / 2 : (FULL_TURN - sweep) / 2;
  std::vector<Loop> loops;
  Loop first, last;
  for (const glm::vec2 point : profile) {
    Loop& loop = loops.emplace_back();
    for (int side = 0; side <= sides; ++side) {
      // The wrapped index makes the last point equal the first exactly, so corners on the seam can
      // share a normal.
      const float angle =
          start + sweep * static_cast<float>(whole ? side % sides : side) / static_cast<float>(sides);
      loop.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
    }
    first.push_back(loop.front());
    last.push_back(loop.back());
  }
  Shape shape = Skin(loops);
  if (!whole) AddCaps(shape, profile, last, first);
  if (!closed) FoldEndBands(shape, bands, 1);
  return shape;
}

Shape Extrusion(Outline outline, float depth, float bevel) {
  // Equal neighbours would make an edge of no length, which OutlineLoop cannot normalize.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  if (outline.size() < 3) return {};
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  const float half = depth / 2;
  const float cut = std::min(bevel, half);
  const std::vector loops{OutlineLoop(outline, cut, -half), OutlineLoop(outline, 0, cut - half),
                          OutlineLoop(outline, 0, half - cut), OutlineLoop(outline, cut, half)};
  Shape shape = Skin(loops);
  AddCaps(shape, outline, loops.front(), loops.back());
  return shape;
}

Shape Tube(const std::vector<TubePoint>& path, int sides, int smooth) {
  const std::vector<TubePoint> points = Smoothed(path, smooth);
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Loop> loops{Loop(sides + 1, points.front().Position)};
  glm::vec3 across{};
  for (int i = 0; i <= last; ++i) {
    const glm::vec3 along =
        glm::normalize(points[std::min(i + 1, last)].Position - points[std::max(i - 1, 0)].Position);
    // Picks an axis well away from the tube's direction, since a parallel one would vanish in the
    // projection below.
    if (i == 0) across = std::abs(along.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    // Carried over from the loop before, which keeps the tube from twisting.
    across = glm::normalize(across - along * glm::dot(across, along));
    const glm::vec3 up = glm::cross(along, across);
    Loop& loop = loops.emplace_back();
    for (int side = 0; side <= sides; ++side) {
      const float angle = FULL_TURN * (static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides);
      loop.push_back(points[i].Position +
                     (across * std::cos(angle) + up * std::sin(angle)) * points[i].Radius);
    }
  }
  loops.emplace_back(sides + 1, points.back().Position);
  Shape shape = Skin(loops);
  FoldEndBands(shape, last, smooth);
  return shape;
}

glm::vec3 Jitter(glm::vec3 point) {
  constexpr float STEPS_PER_UNIT = 997;
  uint64_t seed = 0;
  for (int axis = 0; axis < 3; ++axis) {
    // Rounding absorbs most tiny differences between points, and each result feeds the next seed,
    // so the order of the coordinates matters.
    seed = RandomStream(seed + static_cast<uint64_t>(std::llround(point[axis] * STEPS_PER_UNIT))).Next();
  }
  RandomStream stream(seed);
  return {stream.Float(-1, 1), stream.Float(-1, 1), stream.Float(-1, 1)};
}

Outline CylinderProfile(float bottomRadius, float topRadius, float height, float bevel) {
  const float half = height / 2;
  if (bevel <= 0) return {{bottomRadius, -half}, {topRadius, half}};
  const float cut = std::min(bevel, half);
  return {{std::max(bottomRadius - cut, 0.f), -half},
          {bottomRadius, cut - half},
          {topRadius, half - cut},
          {std::max(topRadius - cut, 0.f), half}};
}

Outline SphereProfile(int segments, float from, float to) {
  Outline profile;
  for (int i = 0; i <= segments; ++i) {
    // Steps are even in angle, not in height: -1 to 1 in two segments gives radii 0, 1, 0.
    const float angle =
        std::lerp(std::asin(from), std::asin(to), static_cast<float>(i) / static_cast<float>(segments));
    profile.emplace_back(std::max(std::cos(angle), 0.f), std::sin(angle));
  }
  return profile;
}

Outline RingProfile(float radius, float thickness) {
  Outline profile;
  for (int i = 0; i <= RING_SEGMENTS; ++i) {
    // The last point repeats the first exactly, which is how Lathe knows the profile is closed.
    const float angle = FULL_TURN * (static_cast<float>(i % RING_SEGMENTS) + 0.5f) / RING_SEGMENTS;
    profile.emplace_back(radius + thickness * std::cos(angle), thickness * std::sin(angle));
  }
  return profile;
}

}  // namespace Engine::Shapes

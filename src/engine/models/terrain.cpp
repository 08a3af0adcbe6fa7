/*
 * Makes a land shape and a water mesh from a coast outline, layers and features. HeightAt is the
 * base: MakeLand samples it on a jittered grid, SlopeAt compares it between near points, and
 * MakeWater takes it from the water level. AddLand cuts the grid's triangles by colour and gives
 * the pieces band numbers that index ColorNames, so the two must keep the same order. Validate
 * runs after reading and sets up what the rest relies on: a coast, a layer and a cell size above
 * 0.
 */
#include "engine/models/terrain.h"

#include "engine/render/mesh.h"

namespace Engine {
namespace {

using Polygon = std::vector<Vec3>;

constexpr float MOST_CELLS = 250'000;
// How far grid points stray, in cells: enough to hide the grid, too little to fold a triangle.
constexpr float GRID_JITTER = 0.22f;
// The share of a terrace's rise that its cliff takes up.
constexpr float TERRACE_CLIFF = 0.3f;
constexpr float FOAM_DEPTH = 0.8f;

Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 line = to - from;
  // A feature of one point gives a segment of no length, which must not divide by 0.
  const float t = from == to ? 0 : glm::dot(point - from, line) / glm::dot(line, line);
  return glm::distance(point, Lerp(from, to, t));
}

// Cuts off and returns the piece of a convex polygon where `field` is negative.
template <class Field>
Polygon CutOff(Polygon& polygon, Field field) {
  Polygon inside, outside;
  std::vector<float> values;
  for (const Vec3& corner : polygon) values.push_back(field(corner));
  for (size_t i = 0; i < polygon.size(); ++i) {
    const size_t next = (i + 1) % polygon.size();
    (values[i] < 0 ? inside : outside).push_back(polygon[i]);
    if ((values[i] < 0) == (values[next] < 0)) continue;
    // Both pieces get the crossing, so no gap opens between them. Values of -1 and 3 put it a
    // quarter of the way along.
    const Vec3 crossing = Lerp(polygon[i], polygon[next], values[i] / (values[i] - values[next]));
    inside.push_back(crossing);
    outside.push_back(crossing);
  }
  polygon = std::move(outside);
  return inside;
}

void AddPolygon(Shapes::Shape& shape, const Polygon& polygon, size_t band, int side) {
  // A fan needs a convex polygon; fewer than three corners add nothing, so empty cuts can be
  // passed in.
  for (size_t i = 2; i < polygon.size(); ++i) {
    shape.push_back({{polygon[0], polygon[i - 1], polygon[i]}, static_cast<int>(band), side});
  }
}

// The lines of a grid over `from`..`to`.
std::vector<float> GridLines(float from, float to, float cell) {
  std::vector<float> lines;
  // Runs up to a cell past the end so that the range is covered: 0 to 2.5 by 1 gives 0, 1, 2, 3.
  for (float line = from; line < to + cell; line += cell) lines.push_back(line);
  return lines;
}

}  // namespace

void Terrain::Feature::Describe(Fields<Feature>& fields) {
  fields.Required("along", &Feature::Along)
      .Required("radius", &Feature::Radius)
      .Optional("blend", &Feature::Blend)
      .Optional("raise", &Feature::Raise)
      .Optional("level", &Feature::Level)
      .Optional("color", &Feature::ColorName);
}

float Terrain::Feature::Distance(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < Along.size(); ++i) {
    // The first point is measured against itself, so a lone point makes a disc.
    nearest = std::min(nearest, DistanceToSegment(point, Along[i == 0 ? 0 : i - 1], Along[i]));
  }
  return nearest - Radius;
}

void Terrain::Layer::Describe(Fields<Layer>& fields) {
  fields.Optional("from", &Layer::From).Required("color", &Layer::ColorName);
}

void TerrainWater::Describe(Fields<TerrainWater>& fields) {
  fields.Optional("level", &TerrainWater::Level)
      .Optional("reach", &TerrainWater::Reach)
      .Required("shallow", &TerrainWater::Shallow)
      .Required("deep", &TerrainWater::Deep)
      .Optional("material", &TerrainWater::MaterialName);
}

void Terrain::Describe(Fields<Terrain>& fields) {
  fields.Required("coast", &Terrain::Coast)
      .Optional("cell", &Terrain::Cell)
      .Optional("height", &Terrain::Height)
      .Optional("floor", &Terrain::Floor)
      .Optional("shore", &Terrain::Shore)
      .Optional("bumps", &Terrain::Bumps)
      .Optional("terrace", &Terrain::Terrace)
      .Optional("features", &Terrain::Features)
      .Required("layers", &Terrain::Layers)
      .Optional("cliff", &Terrain::Cliff)
      .Optional("cliffSlope", &Terrain::CliffSlope)
      .Optional("water", &Terrain::Water)
      .AfterRead(&Terrain::Validate);
}

void Terrain::Validate() {
  if (Coast.size() < 3 || Layers.empty())
    throw DataError("a terrain needs three points of coast and a layer");
  if (Cell <= 0 || Shore <= 0 || Bumps.y <= 0)
    throw DataError("cell, shore and the width of bumps must be above 0");
  // Needs the checks above: Extent reads the first coast point, and Cell divides.
  const Vec2 cells = Extent().Size() / Cell;
  if (cells.x * cells.y > MOST_CELLS) throw DataError("the terrain has too many cells; make \"cell\" larger");
}

float Terrain::DistanceInland(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  for (size_t i = 0; i < Coast.size(); ++i) {
    const Vec2 a = Coast[i], b = Coast[(i + 1) % Coast.size()];
    nearest = std::min(nearest, DistanceToSegment(point, a, b));
    // Counts edges crossed on the way towards +x; an odd count is inside. Level edges fail the
    // first test, which also keeps the division from 0.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
  }
  return inside ? nearest : -nearest;
}

float Terrain::HeightAt(Vec2 point) const {
  const auto weightOf = [&](const Feature& feature) {
    // 1 within the feature's radius, fading to 0 across Blend: with a Blend of 2, a point 1
    // outside gets 0.5.
    return 1 - glm::smoothstep(0.0f, std::max(feature.Blend, 0.001f), feature.Distance(point));
  };
  float rise = (Noise(point.x / Bumps.y, point.y / Bumps.y) - 0.5f) * 2 * Bumps.x;
  for (const Feature& feature : Features) {
    if (feature.Raise != 0) rise += feature.Raise * weightOf(feature);
  }
  if (Terrace > 0) {
    const float steps = rise / Terrace;
    const float cliff =
        glm::smoothstep(0.5f - TERRACE_CLIFF / 2, 0.5f + TERRACE_CLIFF / 2, glm::fract(steps));
    // With a Terrace of 2, a rise of 4.4 settles at 4 and 5.6 at 6; 5 is halfway up the cliff.
    rise = (std::floor(steps) + cliff) * Terrace;
  }
  float height = Height + rise;
  for (const Feature& feature : Features) {
    // Levels come after bumps and terraces so that these do not disturb them, and a later feature
    // wins over an earlier one.
    if (feature.Level) height = Lerp(height, *feature.Level, weightOf(feature));
  }
  // On the coast itself the ground is halfway between Floor and its full height.
  return Lerp(Floor, height, glm::smoothstep(-Shore, Shore, DistanceInland(point)));
}

// In degrees, over the width of a cell.
float Terrain::SlopeAt(Vec2 point) const {
  const auto riseAlong = [&](Vec2 step) {
    return HeightAt(point + step / 2.0f) - HeightAt(point - step / 2.0f);
  };
  return glm::degrees(std::atan(std::hypot(riseAlong({Cell, 0}), riseAlong({0, Cell})) / Cell));
}

Rect Terrain::Extent() const {
  Rect extent{Coast.front(), Coast.front()};
  for (const Vec2 point : Coast) extent = {glm::min(extent.Min, point), glm::max(extent.Max, point)};
  // Past Shore the ground has reached Floor, and the further cell leaves room for the jitter.
  return {extent.Min - (Shore + Cell), extent.Max + (Shore + Cell)};
}

std::vector<std::string> Terrain::ColorNames() const {
  std::vector<std::string> names;
  for (const Layer& layer : Layers) names.push_back(layer.ColorName);
  for (const Feature& feature : Features) names.push_back(feature.ColorName);
  names.push_back(Cliff);
  // Blanks are filled rather than removed, since bands count positions: with three layers and two
  // features the cliff is 5.
  std::ranges::replace(names, std::string(), Layers.front().ColorName);
  return names;
}

Shapes::Shape Terrain::MakeLand() const {
  const Rect extent = Extent();
  std::vector<std::vector<Vec3>> rows;
  for (const float z : GridLines(extent.Min.y, extent.Max.y, Cell)) {
    std::vector<Vec3>& row = rows.emplace_back();
    for (const float x : GridLines(extent.Min.x, extent.Max.x, Cell)) {
      const Vec2 point = Vec2(x, z) + Flat(Shapes::Jitter({x, 0, z})) * Cell * GRID_JITTER;
      row.emplace_back(point.x, HeightAt(point), point.y);
    }
  }
  Shapes::Shape shape;
  for (size_t z = 1; z < rows.size(); ++z) {
    for (size_t x = 1; x < rows[z].size(); ++x) {
      std::array corners{rows[z - 1][x - 1], rows[z][x - 1], rows[z][x], rows[z - 1][x]};
      // The more level diagonal follows the contours, which keeps cliffs from looking sawn.
      if (std::abs(corners[0].y - corners[2].y) > std::abs(corners[1].y - corners[3].y)) {
        // Shifting the corners by one swaps the diagonal and keeps the winding.
        std::ranges::rotate(corners, corners.begin() + 1);
      }
      AddLand(shape, {corners[0], corners[1], corners[2]});
      AddLand(shape, {corners[0], corners[2], corners[3]});
    }
  }
  return shape;
}

// The triangle is cut along the edges of cliffs, features and layers, so that these stay smooth on a coarse
// grid.
void Terrain::AddLand(Shapes::Shape& shape, Polygon polygon) const {
  if (std::ranges::all_of(polygon, [&](Vec3 corner) { return corner.y == Floor; })) return;
  // Shared by the pieces of this triangle, so that the fan of one colour gets one shade.
  const int side = static_cast<int>(shape.size());
  if (!Cliff.empty()) {
    const Polygon steep = CutOff(polygon, [&](Vec3 corner) { return CliffSlope - SlopeAt(Flat(corner)); });
    AddPolygon(shape, steep, Layers.size() + Features.size(), side);
  }
  // Backwards, so that a later feature covers an earlier one; cliffs were cut first and cover
  // features and layers alike.
  for (size_t i = Features.size(); i-- > 0;) {
    if (Features[i].ColorName.empty()) continue;
    const Polygon piece = CutOff(polygon, [&](Vec3 corner) { return Features[i].Distance(Flat(corner)); });
    AddPolygon(shape, piece, Layers.size() + i, side);
  }
  // From the top down: each layer takes what lies above its From, and the first takes the rest
  // whatever its own From says.
  for (size_t i = Layers.size() - 1; i > 0; --i) {
    AddPolygon(shape, CutOff(polygon, [&](Vec3 corner) { return Layers[i].From - corner.y; }), i, side);
  }
  AddPolygon(shape, polygon, 0, side);
}

MeshData Terrain::MakeWater(Vec4 shallow, Vec4 deep) const {
  const Rect extent = Extent();
  const auto linesOver = [&](float from, float to) {
    std::vector<float> lines = GridLines(from, to, Cell);
    // One wide cell on each side carries the sea out by Reach.
    lines.insert(lines.begin(), from - Water->Reach);
    lines.push_back(lines.back() + Water->Reach);
    return lines;
  };
  const std::vector<float> columns = linesOver(extent.Min.x, extent.Max.x);
  MeshData mesh;
  std::vector<float> depths;
  for (const float z : linesOver(extent.Min.y, extent.Max.y)) {
    for (const float x : columns) {
      const float depth = depths.emplace_back(Water->Level - HeightAt({x, z}));
      mesh.Vertices.push_back({.Position = {x, Water->Level, z},
                               .Color = Lerp(shallow, deep, InverseLerp(0, Water->Level - Floor, depth)),
                               .Uv = {std::max(1 - depth / FOAM_DEPTH, 0.0f), 0}});
    }
  }
  const auto width = static_cast<uint32_t>(columns.size());
  for (uint32_t i = 0; i + width < mesh.Vertices.size(); ++i) {
    if (i % width == width - 1) continue;
    const float deepest = std::max({depths[i], depths[i + 1], depths[i + width], depths[i + width + 1]});
    // Drops cells buried under land, but keeps those within a quarter cell of the surface so that
    // the water runs under the shoreline.
    if (deepest < -Cell / 4) continue;
    mesh.Indices.insert(mesh.Indices.end(), {i, i + width, i + width + 1, i, i + width + 1, i + 1});
  }
  return mesh;
}

}  // namespace Engine

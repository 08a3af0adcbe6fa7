#pragma once

#include "engine/core.h"
#include "engine/models/shapes.h"

namespace Engine {

struct MeshData;

// The sea around a terrain, which also fills its ponds and rivers.
struct TerrainWater {
  static void Describe(Fields<TerrainWater>& fields);

  float Level = 0;
  float Reach = 200;
  std::string Shallow;
  std::string Deep;
  std::string MaterialName;
};

// A height field given by its features: a coastline, hills, level ground, paths and rivers. Points are
// (x, z). docs/content.md explains the fields.
struct Terrain {
  // A hill (or with a negative height a hollow), level ground, a path or a patch: all that lies within
  // Radius of a point or a line.
  struct Feature {
    static void Describe(Fields<Feature>& fields);

    // Negative inside.
    float Distance(Vec2 point) const;

    std::vector<Vec2> Along;
    float Radius = 1;
    float Blend = 2;
    float Raise = 0;
    std::optional<float> Level;
    std::string ColorName;
  };

  // The colour of the ground from a height upwards.
  struct Layer {
    static void Describe(Fields<Layer>& fields);

    float From = std::numeric_limits<float>::lowest();
    std::string ColorName;
  };

  static void Describe(Fields<Terrain>& fields);

  float HeightAt(Vec2 point) const;
  // Positive on land.
  float DistanceInland(Vec2 point) const;

  // The Band of each face is its place in ColorNames().
  Shapes::Shape MakeLand() const;
  std::vector<std::string> ColorNames() const;
  MeshData MakeWater(Vec4 shallow, Vec4 deep) const;

  std::vector<Vec2> Coast;
  float Cell = 1.5f;
  float Height = 1;
  float Floor = -2;
  float Shore = 3;
  Vec2 Bumps{0, 8};  // How high and how wide.
  float Terrace = 0;
  std::vector<Feature> Features;
  std::vector<Layer> Layers;
  std::string Cliff;
  float CliffSlope = 42;
  std::optional<TerrainWater> Water;

 private:
  void Validate();
  float SlopeAt(Vec2 point) const;
  Rect Extent() const;
  void AddLand(Shapes::Shape& shape, std::vector<Vec3> polygon) const;
};

}  // namespace Engine

#pragma once

#include "engine/core.h"
#include "engine/models/shapes.h"
#include "engine/models/terrain.h"

namespace Engine {

// One colour or a list of them, by name.
struct ColorNames {
  std::vector<std::string> Names;
};
DECLARE_CODEC(ColorNames);

// A part of a model as content/models/<key>.json gives it; the file itself is the outermost part.
// docs/content.md explains the fields.
struct ModelPart {
  struct Repetition {
    static void Describe(Fields<Repetition>& fields);

    int Count = 1;
    Vec3 Step{0};
    Vec3 Turn{0};
    Vec3 Scale{1};
  };

  static std::shared_ptr<ModelPart> Load(const std::string& key);
  static void Describe(Fields<ModelPart>& fields);

  // Its own primitive, before it is placed; empty for a mere group.
  Shapes::Shape MakeShape() const;
  // Where it stands in its parent, once for each copy that "repeat" and "places" ask for.
  std::vector<Mat4> Placements() const;

  std::string Source;  // Of a whole file: its path.
  std::string Name;

  // Its primitive
  std::optional<Vec3> Box;
  std::optional<Vec3> Sphere;
  std::optional<Vec2> Cylinder;
  std::optional<Vec2> Cone;
  std::optional<Vec2> Ring;
  Shapes::Outline Lathe;
  Shapes::Outline Extrude;
  std::vector<std::vector<float>> Tube;
  std::optional<Terrain> Ground;

  // What shapes the primitive
  std::optional<int> Sides;
  std::optional<float> Top;
  float Bevel = 0;
  Vec2 Taper{1};
  Vec2 Slice{-1, 1};
  float Boxy = 0;
  float Arc = 360;
  float Depth = 0.1f;
  float Radius = 0.05f;
  int Smooth = 1;
  float Rough = 0;
  bool Stand = false;
  bool Soft = false;

  // Its look, which the parts inside inherit
  ColorNames Bands;
  ColorNames Stripes;
  TextMap<std::string> Colors;
  std::optional<float> Vary;
  std::optional<bool> Glow;
  std::string MaterialName;

  // Its place
  Vec3 At{0};
  Vec3 Turn{0};
  Vec3 Scale{1};
  std::string Mirror;
  Repetition Repeat;
  std::vector<std::vector<float>> Places;

  // Its role in the tree
  std::string Joint;
  Vec3 Pivot{0};
  Vec3 Pose{0};
  std::string Socket;
  std::string In;
  std::string Use;
  bool Still = false;
  std::vector<ModelPart> Parts;

 private:
  void Validate();
  Shapes::Shape MakePrimitive() const;
  Shapes::Shape MakeSphere(int sides) const;
};

}  // namespace Engine

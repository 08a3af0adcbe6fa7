#pragma once

#include "engine/core.h"

namespace Engine {

class Mesh;
struct ModelPart;

// A model ready to draw: its joints, and one mesh for each joint and material.
struct ModelShape {
  static constexpr int ROOT = -1;

  struct Joint {
    std::string Name;
    int Parent = ROOT;  // Always earlier in the list.
    Vec3 Position{0};
    Vec3 Turn{0};
  };

  struct Piece {
    int JointIndex = ROOT;
    std::string MaterialName;  // Empty for the material of whoever draws it.
    std::shared_ptr<Mesh> Geometry;
  };

  // The key of a model's file, or what KeyFor gives.
  static std::shared_ptr<ModelShape> Load(const std::string& key);
  // The key under which all who recolour a model alike share its meshes.
  static std::string KeyFor(const std::string& model, const TextMap<std::string>& colors);
  // Throws DataError, naming the file and the part, when the model is wrong.
  static ModelShape Build(const ModelPart& model);

  size_t TriangleCount() const;

  std::vector<Joint> Joints;
  std::vector<Piece> Pieces;
};

}  // namespace Engine

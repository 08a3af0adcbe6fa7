#pragma once

#include "engine/render/mesh_renderer.h"

namespace Engine {

struct ModelShape;

// Draws a model of content/models at its node, and makes a child node for each of its joints:
//   "Model": { "model": "cast/creatures/bird", "colors": { "feathers": "red" } }
// A template may give a joint's node itself, under the same path, to refer to it or hang something on it.
class Model final : public MeshRenderer {
 public:
  static void Describe(Fields<Model>& fields);

  // Changes what it draws. The nodes of an earlier model's joints stay.
  void SetModel(std::string key, TextMap<std::string> colors = {});
  const std::string& Key() const { return ModelKey; }

  // Makes the joints and parts, which OnCreate does; throws DataError for a wrong model.
  void Assemble();

 private:
  void OnCreate() override { Assemble(); }

  std::string ModelKey;
  TextMap<std::string> Colors;

  // Held so that the assets keep it for the next instance.
  std::shared_ptr<ModelShape> _shape;
};

}  // namespace Engine

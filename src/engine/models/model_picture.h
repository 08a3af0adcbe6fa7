#pragma once

#include "engine/core.h"

namespace Engine {

struct Bitmap;

// The square that fills the picture, in place of the whole model.
struct CloseUp {
  static void Describe(Fields<CloseUp>& fields);

  std::string Joint;  // What At is measured from; the model's origin when empty.
  Vec3 At{0};
  float Span = 1;
};

// A picture of a model, such as a portrait or a building's icon: content/sprites/<Atlas>/<name>.json.
// docs/content.md explains the fields.
struct ModelPicture {
  // Reads the file over the style of content/pictures/ that it names.
  static ModelPicture Read(const std::string& path);
  static void Describe(Fields<ModelPicture>& fields);

  // Needs a graphics context. Throws DataError when the model or one of the joints is missing.
  Bitmap Develop(int width, int height) const;
  // Throws as Develop does, without drawing.
  void Verify() const;

  std::string Style;
  std::string ModelKey;
  TextMap<std::string> Colors;
  Vec2 Size{256};
  float Yaw = 25;
  float Pitch = 20;
  float Margin = 0.05f;
  // The width of the ink line around it, in the units of Size.
  float Outline = 5;
  bool Shadows = true;
  std::optional<CloseUp> Frame;
  // The turn of each joint that is not at rest.
  TextMap<Vec3> Pose;
};

}  // namespace Engine

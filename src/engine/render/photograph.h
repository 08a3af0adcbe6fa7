#pragma once

#include <memory>
#include <optional>

#include "engine/core.h"

namespace Engine {

class RenderTexture;

struct PhotoOptions {
  int Width = 256;
  int Height = 256;
  // Degrees. With both at 0 the camera stands on the subject's +z side and sees its face.
  float Yaw = 25;
  float Pitch = 20;
  float FieldOfView = 25;
  // The box of the world to fill the picture with; all of the subject when none is given.
  std::optional<Bounds> Frame;
  float Margin = 0.04f;  // Of the picture, on each side.
  Vec4 Background{0};
  bool Shadows = true;
};

// A picture of the enabled renderers at and below a node as they stand now, under a studio light,
// whatever their layers. The node may be destroyed at once: the picture is developed when it is
// first shown or read. To look at one: GraphicsContext::Require(), then ReadPixels().SavePng(file).
std::shared_ptr<RenderTexture> Photograph(Node& subject, const PhotoOptions& options = {});

}  // namespace Engine

#pragma once

#include <optional>

#include "engine/render/atmosphere.h"
#include "engine/render/painting/edge_smoother.h"
#include "engine/render/painting/shadow_map.h"

namespace Engine {

// Turns a draw list into a picture: shadows, solid things, the sky, then transparent things from far
// to near, with smooth edges. It keeps buffers from frame to frame, so each camera has its own.
class ScenePainter {
 public:
  // Without a background it draws over what the target holds. The target is left bound.
  void Paint(const DrawList& list, const Atmosphere& air, std::optional<Vec4> background, float time,
             RenderTexture& target);

 private:
  ShadowMap _shadows;
  EdgeSmoother _edges;
};

}  // namespace Engine

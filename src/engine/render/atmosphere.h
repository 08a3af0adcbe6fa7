#pragma once

#include "engine/base/math.h"

namespace Engine {

// The light and air of a scene. As it stands it is a fair day on which a face turned up shows its own
// colour, with no sky and no fog.
struct Atmosphere {
  Vec3 ToSun{-0.55f, 0.78f, -0.3f};
  Vec3 Sun{0.50f, 0.42f, 0.24f};
  Vec3 SkyFill{0.64f, 0.70f, 0.83f};     // On faces turned up.
  Vec3 GroundFill{0.60f, 0.54f, 0.56f};  // On faces turned down.

  float ShadowStrength = 0.9f;  // 0 for no shadows.
  float ShadowDistance = 120;   // From the camera. The shorter, the sharper.

  // Without a sky, the camera's background colour shows and is the fog's colour.
  bool HasSky = false;
  Vec3 Zenith{0.30f, 0.62f, 0.92f};
  Vec3 Horizon{0.82f, 0.93f, 0.98f};
  float FogStart = 0;
  float FogEnd = 0;  // No fog unless it lies beyond the start.
};

}  // namespace Engine

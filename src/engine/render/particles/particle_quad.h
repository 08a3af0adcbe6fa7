#pragma once

#include <array>

#include "engine/core/math.h"

namespace Engine {

class Texture;

// One particle, ready to be drawn with ParticleAtlas().
struct ParticleQuad {
  std::array<Vec3, 4> Corners;  // In the world: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> Uvs;
  Vec4 Color;  // Alpha is multiplied in; a glowing particle has less alpha than colour.
};

// The one texture that holds every particle shape.
Texture& ParticleAtlas();

}  // namespace Engine

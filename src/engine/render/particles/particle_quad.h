#pragma once

#include <array>
#include <memory>

#include "engine/base/math.h"

namespace Engine {

class Texture;

// All are white, to be tinted, but for the coin.
enum class ParticlePicture {
  Dot,
  Glow,
  Sparkle,
  Star,
  Ring,
  Chip,
  Leaf,
  Puff,
  Coin,
  Streak,
  Plus,
  Rays,
  Flash
};

// One particle, ready to be drawn with ParticleAtlas().
struct ParticleQuad {
  std::array<Vec3, 4> Corners;  // In the world: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> Uvs;
  Vec4 Color;  // Alpha is multiplied in; a glowing particle has less alpha than colour.
};

// The one texture that holds every particle shape.
Texture& ParticleAtlas();
std::shared_ptr<Texture> SharedParticleAtlas();
// A picture's corners in it, in the order of a quad's.
std::array<Vec2, 4> ParticleUvs(ParticlePicture picture);

}  // namespace Engine

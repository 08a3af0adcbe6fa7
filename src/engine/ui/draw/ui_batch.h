#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class Texture;

// Triangles in drawing order; each stretch that shares a texture is one draw call.
class UiBatch {
 public:
  static constexpr float NO_SHINE = 2;

  struct Vertex {
    Vec2 Position{0};
    Vec2 Uv{0};
    std::array<uint8_t, 4> Tint{};  // Alpha is multiplied in.
    float Grey = 0;
    float ShineDistance = NO_SHINE;  // From the middle of the shine's band, in half widths of it.
  };

  void Clear();
  void AddPolygon(Texture& texture, std::span<const Vertex> corners);
  // Needs a context, with blending on.
  void Draw(const Mat4& toClip) const;

 private:
  struct Run {
    Texture* Source;
    size_t First, Count;
  };

  std::vector<Vertex> _vertices;
  std::vector<Run> _runs;
};

}  // namespace Engine

#pragma once

#include "engine/core.h"

namespace Engine {

class Texture;

inline Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.Min + rect.Size() * fraction; }

struct UiVertex {
  Vec2 Position{0};
  Vec2 Uv{0};
};

// Where a picture can be sampled.
struct TextureArea {
  Texture* Source = nullptr;
  Rect Uv;  // Min is what shows at the bottom left.
};

// A line that keeps the side to which its normal points.
struct ClipEdge {
  Vec2 Point{0};
  Vec2 Normal{0};

  float DistanceTo(Vec2 position) const { return glm::dot(position - Point, Normal); }
};

// Cuts a convex polygon down to what the edges keep; it may end up empty.
void ClipPolygon(std::vector<UiVertex>& polygon, std::span<const ClipEdge> edges);

// The shape of a graphic in its node's own space: textured convex quads, in drawing order.
class UiMesh {
 public:
  struct Quad {
    UiVertex Corners[4];
    Texture* Source = nullptr;
    Color Tint;
    bool TakesGraphicColor = true;  // Otherwise only its alpha: outlines and icons keep their colours.
    bool Opaque = false;            // Every texel under it is.
  };

  Quad& Add(const Rect& rect, const TextureArea& area, Color tint = Color::WHITE);
  // Keeps only what all the edges keep.
  void Clip(std::span<const ClipEdge> edges);

  std::vector<Quad> Quads;
};

}  // namespace Engine

/*
 * Flattens the items of a root canvas into canvas space, clips them and gathers them as textured
 * polygons in a UiBatch. Paint walks the items in the order CanvasContents lists them and sends
 * graphics through PaintGraphic and particles through PaintParticles. Both fill the scratch list
 * _polygon, have it cut by the item's edges and hand it to AddPolygon, so the steps for one quad
 * must finish before the next begins. An opaque graphic that covers the screen empties the batch
 * gathered so far and sets _opaque.
 */
#include "engine/ui/draw/canvas_painter.h"

#include <glm/matrix.hpp>

#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/picture_cache.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

// One step of an 8-bit channel; an item fainter than this is skipped.
constexpr float FAINTEST_ALPHA = 1.0f / 255;
constexpr float OVERFLOW_MARGIN = 400;  // How far a text may reach beyond its rect and still be drawn.
constexpr float SHINE_HALF_WIDTH = 45;
constexpr float SHINE_SLANT = 0.45f;

// Adding 0.5 before the conversion cuts off the fraction makes it round to nearest: 0.5 becomes
// 127.5 + 0.5 = 128.
std::array<uint8_t, 4> ToBytes(Vec4 color) {
  const glm::vec<4, uint8_t> bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// In few steps, and none for a pop's overshoot, so that an animated scale rasterises little anew.
float Magnification(const Mat4& transform) {
  // The steps are 0.5 below 0.62, 1 up to 1.4, 2 up to 2.8 and 4 beyond. A pop that peaks at 1.2
  // thus stays at 1 all the way, and its graphic keeps the same shape density.
  constexpr float SHRUNK = 0.62f;
  constexpr float OVERSHOOT = 1.4f;
  const float scale = std::max(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])));
  if (scale < SHRUNK) return 0.5f;
  return scale <= OVERSHOOT ? 1 : scale <= 2 * OVERSHOOT ? 2 : 4;
}

// The middle line of the band of light; distances from it are in half widths of the band.
std::optional<ClipEdge> ShineOf(const CanvasContents::Item& item) {
  // Without a material that has this property there is no shine, and the vertices keep NO_SHINE.
  const Material* material = item.Shown->GetMaterial().get();
  if (!material || !material->Has("_NormalizedShinePosition")) return std::nullopt;
  // A scale of zero or less counts as 1, so the divisions below stay finite.
  const auto scaleOf = [&](std::string_view name) {
    return material->GetFloat(name) > 0 ? material->GetFloat(name) : 1;
  };
  // Its length turns units into half widths: with both scales at 1 it is (1/45, -0.01), so 45
  // units to the right add 1 to the distance. The y part slants the band.
  const Vec2 normal =
      Vec2(1 / scaleOf("_ShineHorizontalScale"), -SHINE_SLANT / scaleOf("_ShineVerticalScale")) /
      SHINE_HALF_WIDTH;

  // At either end of its sweep the band is just clear of the rect.
  const Rect rect = item.Holder->LocalRect();
  // How far the middle must lie sideways from the rect's centre for the band to clear it. For a
  // 200 by 100 rect with scales of 1 that is (100/45 + 0.5 + 1) * 45 = 167.5, and the position
  // property sweeps from -167.5 to 167.5.
  const float reach = (glm::dot(glm::abs(normal), rect.Size() / 2.0f) + 1) / normal.x;
  const Vec2 middle = rect.Center() + Vec2(material->GetVector("_ShineOffset")) * rect.Size() +
                      Vec2(Lerp(-reach, reach, material->GetFloat("_NormalizedShinePosition")), 0);
  // The line is restated in canvas space, where AddPolygon measures its vertices. The new normal
  // is found by stepping one unit along each canvas axis and seeing how much the distance changes
  // in the item's own space, so a turned or scaled item keeps its band in proportion.
  const Vec2 flatMiddle = Flatten(item.ToCanvas, middle);
  const auto slopeAlong = [&](Vec2 step) {
    return glm::dot(Unflatten(item.ToCanvas, flatMiddle + step).value_or(middle) - middle, normal);
  };
  return ClipEdge{flatMiddle, {slopeAlong({1, 0}), slopeAlong({0, 1})}};
}

}  // namespace

float CanvasPainter::ShapeDensity(const CanvasContents::Item& item, float pixelsPerUnit) {
  return pixelsPerUnit * Magnification(item.ToCanvas);
}

// Tidy has to come first: it may destroy the textures that areas point to, so it must not run once
// the batch has begun to collect them.
void CanvasPainter::Paint(const Canvas& root, float pixelsPerUnit) {
  PictureCache::Get().Tidy();
  _batch.Clear();
  _opaque = false;
  const Vec2 size = root.GetNode()->Size();
  // A canvas that is not in Screen mode gets an infinite area, which no polygon reaches, so it
  // never counts as opaque.
  _screenArea = root.Mode() == CanvasMode::Screen ? size.x * size.y : std::numeric_limits<float>::infinity();

  const CanvasContents contents(root);
  for (const CanvasContents::Item& item : contents.Items()) {
    if (item.Alpha < FAINTEST_ALPHA) continue;
    if (item.Shown) PaintGraphic(contents, item, pixelsPerUnit);
    if (item.Particles) PaintParticles(contents, item, *root.GetNode());
  }
}

void CanvasPainter::PaintGraphic(const CanvasContents& contents, const CanvasContents::Item& item,
                                 float pixelsPerUnit) {
  // Tested before Shape is called, so that nothing is shaped for an item that is out of sight.
  if (contents.VisiblePart(item, OVERFLOW_MARGIN).empty()) return;
  Graphic& graphic = *item.Shown;
  const std::optional<ClipEdge> shine = ShineOf(item);
  UiBatch::Vertex look;
  // A greyed item is fully grey whatever its material says; otherwise the material's _Greyscale
  // decides, and without a material there is none.
  look.Grey = item.Grey ? 1 : graphic.GetMaterial() ? graphic.GetMaterial()->GetFloat("_Greyscale") : 0;

  for (const UiMesh::Quad& quad : graphic.Shape(ShapeDensity(item, pixelsPerUnit)).Quads) {
    _polygon.clear();
    for (const UiVertex& corner : quad.Corners) {
      _polygon.push_back({Flatten(item.ToCanvas, corner.Position) - Vec2(0, item.Sink), corner.Uv});
    }
    // The edges are in canvas space, so the corners must be flattened and sunk before they are
    // cut.
    ClipPolygon(_polygon, contents.EdgesOf(item));

    // Only the red, green and blue of this are used. The alpha comes from the quad's tint and the
    // item, also for quads that keep their own colours.
    const Color color = quad.TakesGraphicColor ? quad.Tint * graphic.GetColor() : quad.Tint;
    const float alpha = Clamp01(quad.Tint.A * item.Alpha);
    // What was batched before is hidden completely, so it is dropped. Later items still go on top,
    // and _opaque stays true because nothing behind the canvas can show any more.
    if (quad.Opaque && alpha == 1 && PolygonFillsScreen()) {
      _batch.Clear();
      _opaque = true;
    }
    // Alpha is multiplied into the colour here: white at alpha 0.5 becomes 128 in all four bytes.
    look.Tint = ToBytes(Vec4(color.R, color.G, color.B, 1) * alpha);
    AddPolygon(*quad.Source, look, shine);
  }
}

void CanvasPainter::PaintParticles(const CanvasContents& contents, const CanvasContents::Item& item,
                                   const Node& root) {
  if (item.Particles->ParticleCount() == 0) return;
  std::vector<ParticleQuad> quads;
  // The quads are spread along the root's right and up axes, so that they face the way the canvas
  // does. Their corners are in world space and are brought into canvas space below.
  item.Particles->AppendQuads(root.Right(), root.Up(), quads);
  const Mat4 worldToCanvas = glm::inverse(root.LocalToWorld());
  for (const ParticleQuad& quad : quads) {
    _polygon.clear();
    for (size_t i = 0; i < quad.Corners.size(); ++i) {
      _polygon.push_back({Vec2(worldToCanvas * Vec4(quad.Corners[i], 1)), quad.Uvs[i]});
    }
    ClipPolygon(_polygon, contents.EdgesOf(item));
    AddPolygon(ParticleAtlas(), {.Tint = ToBytes(quad.Color * item.Alpha)}, std::nullopt);
  }
}

// The polygon is already cut to the screen, so its area tells.
bool CanvasPainter::PolygonFillsScreen() const {
  constexpr float NEARLY_ALL = 0.99999f;
  // Sums the cross products of neighbouring corners, which gives twice the signed area; the
  // absolute value makes the winding irrelevant. The tolerance absorbs rounding: on a 1920 by 1080
  // canvas about 21 of 2,073,600 square units may be missing. A polygon that was cut away entirely
  // has area 0.
  float doubleArea = 0;
  for (size_t i = 0; i < _polygon.size(); ++i) {
    const Vec2 from = _polygon[i].Position;
    const Vec2 to = _polygon[(i + 1) % _polygon.size()].Position;
    doubleArea += from.x * to.y - to.x * from.y;
  }
  return std::abs(doubleArea) / 2 >= _screenArea * NEARLY_ALL;
}

void CanvasPainter::AddPolygon(Texture& texture, UiBatch::Vertex look, const std::optional<ClipEdge>& shine) {
  // Leaving early also keeps an empty polygon from starting a new run, and so a draw call, in the
  // batch.
  if (_polygon.empty()) return;
  _vertices.clear();
  for (const UiVertex& corner : _polygon) {
    look.Position = corner.Position;
    look.Uv = corner.Uv;
    // The distance changes linearly across the plane, so values at the corners are enough and the
    // GPU interpolates between them.
    if (shine) look.ShineDistance = shine->DistanceTo(corner.Position);
    _vertices.push_back(look);
  }
  _batch.AddPolygon(texture, _vertices);
}

}  // namespace Engine

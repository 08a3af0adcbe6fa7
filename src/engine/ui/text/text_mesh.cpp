/*
 * Turns a laid-out text into quads for a UiMesh. BuildTextMesh aligns the block in its area,
 * visits the items once for outlines and once for faces, and lets AddItem or AddIcon add the quad
 * with a picture from the cache. Quads on an arc are then bent in place. TextBlock measures
 * downwards, while the positions here count upwards, so baselines are subtracted.
 */
#include "engine/ui/text/text_mesh.h"

#include "engine/ui/draw/picture_cache.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

constexpr int SMALLEST_GLYPH = 6;
constexpr int LARGEST_GLYPH = 320;

enum class Layer { Outlines, Faces };

UiMesh::Quad* AddIcon(const TextItem& item, Vec2 pen, float fontSize, float pixelsPerUnit, UiMesh& mesh) {
  const float size = fontSize * item.Scale;
  const Vec2 extent(AdvanceOf(item, fontSize) - 2 * size * ICON_BEARING, size * Font::LINE_HEIGHT);
  // The icon reaches from 0.25 sizes below the baseline to 0.95 above it, the extent of a line at
  // its scale.
  const Vec2 corner = pen + size * Vec2(ICON_BEARING, Font::ASCENT - Font::LINE_HEIGHT);
  // Picture wants pixels per unit of the sprite's own size: an icon of native height 96 shown 24
  // high at 2 pixels per unit needs 0.5.
  const CachedPicture& picture = item.Icon->Picture(pixelsPerUnit * extent.y / item.Icon->Size().y);
  UiMesh::Quad& quad = mesh.Add({corner, corner + extent}, picture.Area);
  quad.TakesGraphicColor = false;
  return &quad;
}

// Null when the item shows nothing on this layer.
UiMesh::Quad* AddItem(const TextItem& item, Vec2 pen, float fontSize, Layer layer,
                      const TextPlacement& placement, UiMesh& mesh) {
  const bool isOutline = layer == Layer::Outlines;
  if (item.Icon) return isOutline ? nullptr : AddIcon(item, pen, fontSize, placement.PixelsPerUnit, mesh);
  if (item.Character <= U' ') return nullptr;

  const float size = fontSize * item.Scale;
  const int pixelSize = std::clamp(RoundToInt(PictureCache::StepAbove(size * placement.PixelsPerUnit)),
                                   SMALLEST_GLYPH, LARGEST_GLYPH);
  // Bounds and outline are converted with the size actually rasterised, which the clamp may have
  // changed. Size 400 drawn from 320 pixels makes a pixel 1.25 units, so an outline of 5 units
  // takes 4 pixels.
  const float unitsPerPixel = size / static_cast<float>(pixelSize);
  const CachedPicture& glyph =
      PictureCache::Get().Glyph(item.Character, pixelSize, isOutline ? placement.Outline / unitsPerPixel : 0);
  if (!glyph.Area.Source) return nullptr;

  const Rect rect{pen + glyph.Bounds.Min * unitsPerPixel, pen + glyph.Bounds.Max * unitsPerPixel};
  UiMesh::Quad& quad =
      mesh.Add(rect, glyph.Area, isOutline ? placement.OutlineColor : item.Tint.value_or(Color::WHITE));
  // Outlines and glyphs coloured by a tag keep their own colour.
  quad.TakesGraphicColor = !isOutline && !item.Tint;
  return &quad;
}

// Turns a glyph whose foot is `foot` about the circle that touches its baseline at x = `crest`.
void BendOntoArc(UiMesh::Quad& quad, Vec2 foot, float crest, float radius) {
  // The distance along the baseline becomes arc length, so the radius must not be 0. With radius
  // 100, a foot 100 to the right of the crest turns by 1 radian and lands about 84 to the right
  // and 46 lower. A negative radius puts the centre above and curves the ends upwards.
  const float angle = (foot.x - crest) / radius;
  const Vec2 along(std::cos(angle), -std::sin(angle));
  const Vec2 outwards(std::sin(angle), std::cos(angle));
  const Vec2 centre(crest, foot.y - radius);
  for (UiVertex& corner : quad.Corners) {
    const Vec2 offset = corner.Position - foot;
    corner.Position = centre + along * offset.x + outwards * (radius + offset.y);
  }
}

}  // namespace

void BuildTextMesh(const std::vector<TextItem>& items, const TextBlock& block, const TextPlacement& placement,
                   UiMesh& mesh) {
  const Rect& area = placement.Area;
  // Alignment runs from 0 at the top to 1 at the bottom: a text 40 high in an area of 100 starts
  // 30 below the top at 0.5.
  const float top = area.Max.y - (area.Height() - block.Size.y) * placement.Alignment.y;
  // Two passes put all outlines before the faces in the mesh; in a single pass a glyph's outline
  // would come after its neighbour's face.
  for (Layer layer : {Layer::Outlines, Layer::Faces}) {
    if (layer == Layer::Outlines && placement.Outline <= 0) continue;
    for (const TextBlock::Line& line : block.Lines) {
      const float left = area.Min.x + (area.Width() - line.Width) * placement.Alignment.x;
      for (size_t i = line.First; i < line.End; ++i) {
        const Vec2 pen(left + block.Pens[i], top - line.Baseline);
        UiMesh::Quad* quad = AddItem(items[i], pen, block.FontSize, layer, placement, mesh);
        if (!quad || placement.ArcRadius == 0) continue;
        // The foot is the middle of the advance on the baseline, so a glyph tilts about its own
        // centre line.
        const Vec2 foot = pen + Vec2(AdvanceOf(items[i], block.FontSize) / 2, 0);
        BendOntoArc(*quad, foot, area.Center().x, placement.ArcRadius);
      }
    }
  }
}

}  // namespace Engine

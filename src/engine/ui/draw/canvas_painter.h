#pragma once

#include "engine/ui/canvas_contents.h"
#include "engine/ui/draw/ui_batch.h"

namespace Engine {

// Turns what a root canvas shows into one batch of triangles in the canvas's space. What is clear, cut away
// or behind an opaque graphic that covers the whole screen is left out.
class CanvasPainter {
 public:
  void Paint(const Canvas& root, float pixelsPerUnit);
  // The density at which an item's graphic is shaped when the canvas is painted at `pixelsPerUnit`.
  static float ShapeDensity(const CanvasContents::Item& item, float pixelsPerUnit);

  const UiBatch& Batch() const { return _batch; }
  // True when nothing behind the canvas shows through.
  bool IsOpaque() const { return _opaque; }

 private:
  void PaintGraphic(const CanvasContents& contents, const CanvasContents::Item& item, float pixelsPerUnit);
  void PaintParticles(const CanvasContents& contents, const CanvasContents::Item& item, const Node& root);
  bool PolygonFillsScreen() const;
  void AddPolygon(Texture& texture, UiBatch::Vertex look, const std::optional<ClipEdge>& shine);

  UiBatch _batch;
  bool _opaque = false;
  float _screenArea = 0;
  std::vector<UiVertex> _polygon;
  std::vector<UiBatch::Vertex> _vertices;
};

}  // namespace Engine

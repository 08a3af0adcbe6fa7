/*
 * Keeps the mesh of a drawn element between calls and builds it anew in Shape only when the
 * density, the node's rect or the picture cache's generation has changed, or a subclass has marked
 * it stale. Switching it on or off asks for a new layout.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/draw/picture_cache.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Optional("color", &Graphic::_color)
      .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
      .Optional("touchable", &Graphic::_touchable)
      .Optional("grey", &Graphic::_grey);
}

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

const UiMesh& Graphic::Shape(float pixelsPerUnit) {
  const Rect rect = GetNode()->LocalRect();
  const int generation = PictureCache::Get().Generation();
  if (pixelsPerUnit == _shapeDensity && rect == _shapeRect && generation == _shapeGeneration) return *_shape;

  _shape = std::make_unique<UiMesh>();
  _shapeDensity = pixelsPerUnit;
  _shapeRect = rect;
  _shapeGeneration = generation;
  BuildShape(*_shape, pixelsPerUnit);
  return *_shape;
}

void Graphic::MarkContentChanged() {
  MarkShapeStale();
  // One that is off need not ask now, as OnEnable asks when it comes on.
  if (IsActiveAndEnabled()) Layout::MarkForRebuild(*GetNode());
}

void Graphic::OnEnable() { Layout::MarkForRebuild(*GetNode()); }
void Graphic::OnDisable() { Layout::MarkForRebuild(*GetNode()); }

}  // namespace Engine

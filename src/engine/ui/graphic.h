#pragma once

#include "engine/core.h"
#include "engine/ui/layout.h"

namespace Engine {

class Material;
class UiMesh;

// Something that a canvas draws in its node's rect, parents before children and siblings in order.
//   "color"      multiplies what it shows; "alpha" sets only its opacity
//   "touchable"  whether it catches touches, even while clear. Images do by default, labels do not
//   "grey"       drawn without colour
class Graphic : public Component, public LayoutSource {
 public:
  static void Describe(Fields<Graphic>& fields);

  Graphic();
  ~Graphic() override;

  // Colour
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.A; }
  void SetAlpha(float alpha) { _color.A = alpha; }
  bool IsGrey() const { return _grey; }
  void SetGrey(bool grey) { _grey = grey; }

  // Null for the plain look. Of a material it shows _Greyscale, and a band of light at
  // _NormalizedShinePosition that _ShineHorizontalScale, _ShineVerticalScale and _ShineOffset shape.
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  bool IsTouchable() const { return _touchable; }
  void SetTouchable(bool touchable) { _touchable = touchable; }

  // Its shape, sharp at so many screen pixels to a unit. It is kept until something changes it.
  const UiMesh& Shape(float pixelsPerUnit);

 protected:
  virtual void BuildShape(UiMesh& mesh, float pixelsPerUnit) = 0;
  void MarkShapeStale() { _shapeDensity = 0; }
  // For a change that also alters the size that it would like to have.
  void MarkContentChanged();

  // A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color;
  bool _grey = false;
  bool _touchable = true;
  std::shared_ptr<Material> _material;

  std::unique_ptr<UiMesh> _shape;
  Rect _shapeRect;
  float _shapeDensity = 0;
  int _shapeGeneration = 0;
};

}  // namespace Engine

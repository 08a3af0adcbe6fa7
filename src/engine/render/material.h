#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

class Texture;
template <class T>
class Fields;

inline Vec4 ToVector(const Color& color) { return {color.R, color.G, color.B, color.A}; }

// How a surface looks: a shader's name and values for its properties. Those who share a material
// change together; a copy changes alone. Shaders of the scene and their properties:
//   "lit"     vertex colours under the sun. _Color, _Hue (degrees), _HueIntensity, _Saturation,
//             _Contrast, _Brightness, _Greyscale, _FreezeAmount, _FresnelIntensity, _Sway
//   "unlit"   vertex colours times Picture, with no light. _Color, _Fog (0 or 1), _Scroll and
//             _MyTime (the picture moves by their product)
//   "water"   rippling vertex colours; uv.x is how near the shore is (1 at it), for foam. _Color,
//             _RippleSize
//   "clouds"  a cloud layer with a hole at each (u, v, openness) of _Points. _Color, _HoleRadius
// The interface reads _Greyscale and the shine's properties from the same class.
class Material {
 public:
  static void Describe(Fields<Material>& fields);
  // An asset: content/materials/<name>.json. A field that names one is an Asset<Material>.
  static std::shared_ptr<Material> Load(const std::string& name);
  // The asset, shared by all who ask for it.
  static std::shared_ptr<Material> Named(const std::string& name);
  // Plain "lit".
  static std::shared_ptr<Material> Default();
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  // A property that was never set has its neutral value.
  bool Has(std::string_view name) const { return _properties.contains(name); }
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Vec4 GetVector(std::string_view name) const;
  const std::vector<Vec4>& GetVectorArray(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
  void SetVector(std::string_view name, Vec4 value);
  void SetVectorArray(std::string_view name, std::vector<Vec4> values);

  std::string Shader = "lit";
  std::shared_ptr<Texture> Picture;
  // Blended over what lies behind it, from far to near, and casting no shadow.
  bool Transparent = false;
  bool TwoSided = false;
  bool IgnoresDepth = false;
  int Order = 0;  // Transparent things of a lower order are drawn first, whatever their distance.

 private:
  void FinishReading();

  std::string _pictureName;
  std::map<std::string, std::vector<Vec4>, std::less<>> _properties;
};

}  // namespace Engine

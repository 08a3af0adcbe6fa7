#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Material;
}  // namespace Engine

namespace Zund {

// Sweeps a bright band across the image on its node at intervals, whatever the time scale.
class ShineEffect final : public Component {
 public:
  static void Describe(Fields<ShineEffect>& fields);

  // Starts a cycle: a pause, then one sweep.
  void DoAnimation();
  // Hands the band's shape to the material; for after those fields have changed.
  void ApplyShape();

  bool RightDirection = false;
  float Frecuency = 3;  // The pause before each sweep.
  float Speed = 300;    // Interface units a second.
  float HorizontalScale = 1;
  float VerticalScale = 1;
  Vec2 ShineOffset{0};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void SetPosition(float position);

  Ref<Image> _image;
  Tween _tween;
};

// Gives one material to all the images at and below its node, or takes it away again.
class ImageMaterialGroup final : public Component {
 public:
  static void Describe(Fields<ImageMaterialGroup>& fields);

  // Collects the images that are active now. The first use does so by itself.
  void Initialize();

  // Null stands for the plain look.
  void SetImageMaterial(std::shared_ptr<Material> material);
  void UpdateMaterial();
  // Gives the plain look, but remembers the material.
  void SetImageMaterialToNull();
  // Collects the images anew first.
  void UpdateMaterialFromInspector();

  std::shared_ptr<Material> ImageMaterial;

 private:
  void OnCreate() override;
  void Apply(const std::shared_ptr<Material>& material);

  Asset<Material> _authoredMaterial;
  std::vector<Ref<Image>> _images;
  bool _initialized = false;
};

}  // namespace Zund

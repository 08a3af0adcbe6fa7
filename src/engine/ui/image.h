#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Engine {

class Texture;

// Auto is Sliced for a sprite with borders and Simple for any other.
enum class ImageType { Auto, Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
// Auto is the left, the bottom or the top, by the method.
enum class FillOrigin { Auto, Left, Right, Bottom, Top };

// Shows a sprite, a texture such as a camera's, or with neither a plain colour. Besides Graphic's fields:
//   "sprite"          "Atlas/name"
//   "type"            an ImageType
//   "preserveAspect"  fits the sprite inside the rect instead of stretching it
//   "sliceScale"      scales the borders of a sliced image and the tiles of a tiled one
//   "fillMethod", "fillOrigin", "fillAmount", "clockwise"  which part of it is shown
class Image : public Graphic {
 public:
  static void Describe(Fields<Image>& fields);

  // What it shows
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Shown in place of the sprite until it is set to null again, as by a pressed button.
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
  // Shown in place of any sprite.
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture);
  // The part of the picture that covers the rect; a sprite repeats outside (0, 0) to (1, 1).
  Rect UvRect() const { return _uvRect; }
  void SetUvRect(Rect rect);

  // How it shows it
  ImageType Type() const { return _type; }
  void SetType(ImageType type);
  void SetPreserveAspect(bool preserve);
  float FillAmount() const { return _fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  // Gives the node the size of the picture.
  void SetNativeSize();

  LayoutSizes GetLayoutSizes(int axis) override;

 private:
  void BuildShape(UiMesh& mesh, float pixelsPerUnit) override;
  void BuildSprite(UiMesh& mesh, const Sprite& sprite, float pixelsPerUnit) const;
  void CutToFill(UiMesh& mesh) const;
  const Sprite* ShownSprite() const { return _overrideSprite ? _overrideSprite.get() : _sprite.get(); }
  bool IsSliced() const;
  Vec2 NativeSize() const;
  Rect PictureRect() const;

  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Sprite> _overrideSprite;
  std::shared_ptr<Texture> _texture;
  Rect _uvRect{{0, 0}, {1, 1}};
  ImageType _type = ImageType::Auto;
  bool _preserveAspect = false;
  float _sliceScale = 1;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Auto;
  float _fillAmount = 1;
  bool _clockwise = true;
};

}  // namespace Engine

#pragma once

#include "engine/render/renderer.h"

namespace Engine {

class Mesh;
class Sprite;

// A sprite in the scene, unlit, in its node's x-y plane and seen from -z.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Fields<SpriteRenderer>& fields);

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }

  void Submit(DrawList& list) override;

  float UnitsPerMetre = 100;  // Of the sprite's own size.
  bool FacesCamera = false;

 private:
  std::shared_ptr<Sprite> _sprite;
  Color _color;
};

}  // namespace Engine

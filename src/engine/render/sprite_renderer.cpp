/*
 * Draws a sprite as a unit square stretched to its size. The square and one material per sprite
 * key are kept for the launch, so renderers with equal sprites use the same ones. The tint travels
 * with each draw and not in the material, so differently coloured renderers can still share it.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace Engine {

namespace {

// What the sprite renderers of a launch share, so that equal sprites are drawn together.
struct SpriteCards {
  SpriteCards() {
    MeshData data;
    data.AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, Vec4(1));
    Square = std::make_shared<Mesh>(std::move(data));
  }

  // The reference is to the map's own slot, so filling it stores the material for the next caller.
  // A sprite is rasterised only the first time its key is met.
  const std::shared_ptr<Material>& LookOf(const Sprite& sprite) {
    std::shared_ptr<Material>& look = Looks[sprite.Key()];
    if (look) return look;
    const Bitmap picture = sprite.Rasterise(sprite.Size().x, sprite.Size().y);
    // Copied because the picture set next must not show on other users of the named material.
    look = Material::Named("Translucent")->Copy();
    look->Picture = std::make_shared<BitmapTexture>(picture, TextureOptions{.Mipmaps = true});
    return look;
  }

  std::shared_ptr<Mesh> Square;
  std::map<std::string, std::shared_ptr<Material>> Looks;
};

}  // namespace

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  fields
      .Property(
          "sprite", [](const SpriteRenderer& self) { return AssetOf(self._sprite); },
          [](SpriteRenderer& self, const Asset<Sprite>& sprite) { self._sprite = sprite.Get(); })
      .Optional("color", &SpriteRenderer::_color)
      .Optional("unitsPerMetre", &SpriteRenderer::UnitsPerMetre)
      .Optional("facesCamera", &SpriteRenderer::FacesCamera);
}

void SpriteRenderer::Submit(DrawList& list) {
  if (!_sprite) return;
  Mat4 world = GetNode()->LocalToWorld();
  if (FacesCamera) {
    const Viewpoint& view = list.View;
    // Takes the camera's axes in place of the node's but keeps its position, the fourth column.
    // That loses the node's scale as well as its rotation, so the scale is put back afterwards.
    const Mat4 facing(Vec4(view.Right, 0), Vec4(view.Up, 0), Vec4(view.Forward, 0), world[3]);
    world = glm::scale(facing, GetNode()->WorldScale());
  }
  SpriteCards& cards = LaunchState<SpriteCards>();
  // A sprite of 200 by 50 at 100 units per metre becomes 2 by 0.5, before the node's scale.
  list.Add({cards.Square, cards.LookOf(*_sprite), glm::scale(world, Vec3(_sprite->Size() / UnitsPerMetre, 1)),
            ToVector(_color)});
}

}  // namespace Engine

#pragma once

#include "game/game.h"
#include "sdk/core/sprites/sprite_manager.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zund {

// Loads a sprite into its target on request or whenever it is enabled, and releases a single sprite when
// disabled.
template <class View>
class DynamicSpriteLoaderOf : public Component {
 public:
  static void Describe(Fields<DynamicSpriteLoaderOf>& fields);

  void LoadSprite();

  Ref<View> Target;
  bool LoadOnEnable = false;
  SpriteLoaderType LoaderType = SpriteLoaderType::Sprite;
  // The sprite's key, or the atlas's.
  std::string Key;
  // The sprite's name in that atlas.
  std::string SpriteElement;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class DynamicSpriteLoader final : public DynamicSpriteLoaderOf<SpriteRenderer> {};
class DynamicSpriteLoaderUI final : public DynamicSpriteLoaderOf<Image> {};

}  // namespace Zund

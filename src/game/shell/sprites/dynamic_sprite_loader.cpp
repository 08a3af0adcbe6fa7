/*
 * Asks SpriteManager for a sprite by key, alone or as an element of an atlas, and sets it on the
 * target view. LoadSprite runs on enabling if LoadOnEnable is set, and is also exposed as an
 * action.
 */
#include "game/shell/sprites/dynamic_sprite_loader.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Zund {

template <class View>
void DynamicSpriteLoaderOf<View>::Describe(Fields<DynamicSpriteLoaderOf>& fields) {
  using Self = DynamicSpriteLoaderOf;
  fields.Required("Target", &Self::Target)
      .Optional("LoadOnEnable", &Self::LoadOnEnable)
      .Optional("LoaderType", &Self::LoaderType)
      .Optional("Key", &Self::Key)
      .Optional("SpriteElement", &Self::SpriteElement)
      .Action("LoadSprite", &Self::LoadSprite);
}

template <class View>
void DynamicSpriteLoaderOf<View>::OnEnable() {
  if (LoadOnEnable) LoadSprite();
}

template <class View>
void DynamicSpriteLoaderOf<View>::OnDisable() {
  // Only a sprite loaded on its own is released here. The manager is tested as well, since it may
  // be absent by then.
  if (Target && LoaderType == SpriteLoaderType::Sprite && SpriteManager::Instance) {
    SpriteManager::Instance->ReleaseSprite(Target->GetSprite());
  }
}

template <class View>
void DynamicSpriteLoaderOf<View>::LoadSprite() {
  const auto show = [this](std::shared_ptr<Sprite> sprite) { Target->SetSprite(std::move(sprite)); };
  if (LoaderType == SpriteLoaderType::Sprite) return SpriteManager::Instance->GetSprite(*this, Key, show);
  SpriteManager::Instance->GetSpriteFromSpriteAtlas(*this, Key, SpriteElement, show);
}

// The template's bodies are in this source file, so each view type needs its instantiation here to
// link.
template class DynamicSpriteLoaderOf<SpriteRenderer>;
template class DynamicSpriteLoaderOf<Image>;

REGISTER_TYPE(DynamicSpriteLoader);
REGISTER_TYPE(DynamicSpriteLoaderUI);

}  // namespace Zund

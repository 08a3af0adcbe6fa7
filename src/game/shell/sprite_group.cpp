/*
 * Passes a sprite request on to ZundSpriteManager, adding the caller and its callback only when
 * the group has a caller.
 */
#include "game/shell/sprite_group.h"

#include "game/shell/zund_sprite_manager.h"

namespace Zund {

void SpriteGroup::Load(const Ref<Image>& image, const std::string& spriteAtlasKey,
                       const std::string& spriteKey) const {
  if (!Caller) return ZundSpriteManager::Load(image, spriteAtlasKey, spriteKey);
  ZundSpriteManager::Load(image, spriteAtlasKey, spriteKey, *Caller, Callback);
}

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/core/sprites/sprite_manager.h"

namespace Zund {

// Stands in front of the SpriteManager and tells a screen when all the sprites that it asked for have come:
//   ZundSpriteManager::Load(Icon, "Runners", name + "_icon");
//   ZundSpriteManager::Load(Frame, "Rarities", frame, *this, [this] { Content->SetActive(true); });
//
// A caller's requests form a group. When the last pending one arrives, in a later frame, that request's
// `everythingLoadedCallback` runs and the group ends. Nothing is called once the caller is gone.
class ZundSpriteManager final : public Singleton<ZundSpriteManager> {
 public:
  // Into an image
  static void Load(const Ref<Image>& image, const std::string& spriteAtlasKey, const std::string& spriteKey);
  static void Load(const Ref<Image>& image, const std::string& spriteAtlasKey, const std::string& spriteKey,
                   Owner& caller, Action everythingLoadedCallback);

  // To a callback, which is guarded by `caller` alone. The first form joins no group.
  static void GetSpriteFromSpriteAtlas(Owner& caller, const std::string& spriteAtlasKey,
                                       const std::string& spriteKey, SpriteCallback callback,
                                       bool changeInEvent = false);
  static void GetSpriteFromSpriteAtlas(const std::string& spriteAtlasKey, const std::string& spriteKey,
                                       SpriteCallback callback, Owner& caller,
                                       Action everythingLoadedCallback, bool changeInEvent = false);

 private:
  // True when that was the last of the caller's group.
  bool MarkDelivered(const Owner* caller, const std::string& spriteKey);

  // The keys that each caller still waits for.
  std::map<const Owner*, std::set<std::string>> _groupedCalls;
};

}  // namespace Zund

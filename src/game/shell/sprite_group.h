#pragma once

#include "game/game.h"

namespace Engine {
class Image;
}

namespace Zund {

// A screen's group of sprite requests, in a form that it can hand on to its cells:
//   const SpriteGroup sprites{this, [this] { Content->SetActive(true); }};
//   cell->Populate(runner, sprites);
// An empty one loads the sprites and tells nobody.
struct SpriteGroup {
  void Load(const Ref<Image>& image, const std::string& spriteAtlasKey, const std::string& spriteKey) const;

  Ref<Owner> Caller{};
  // Runs when all of the caller's sprites have come.
  Action Callback{};
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// The start-up step that asks for the sprites of the text asset "SpriteLoader_<scene>", without waiting for
// them. Each line is a sprite's key, or "<atlas>,SpriteAtlas".
class SpriteLoader : public ILoadable {
 public:
  void StartLoading() override;

 protected:
  // Once the list has been read.
  virtual void AddToSpriteList() {}

  std::vector<std::string> spritesToLoad;
};

}  // namespace Zund

/*
 * Fetches the active scene's text list, passes its lines to Preload one by one, then lets a
 * subclass add its own through AddToSpriteList.
 */
#include "game/shell/sprites/sprite_loader.h"

#include "engine/ui/sprite.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/text_asset.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"

namespace Zund {
namespace {

void Preload(const std::string& line) {
  if (line.empty()) return;
  const std::vector<std::string> cells = Text::Split(line, ',');
  // "Runners,SpriteAtlas" loads the atlas "Runners"; any other line is taken whole as a sprite's
  // key.
  if (cells.size() >= 2 && cells[1] == "SpriteAtlas")
    return KolbrinSceneManager::LoadAddressable<SpriteAtlas>(cells[0]);
  KolbrinSceneManager::LoadAddressable<Sprite>(line);
}

}  // namespace

REGISTER_TYPE(SpriteLoader);

void SpriteLoader::StartLoading() {
  spritesToLoad.clear();
  const std::string listName = "SpriteLoader_" + KolbrinSceneManager::GetActiveScene();
  Assets::Load<TextAsset>(*this, listName, [this, listName](std::shared_ptr<TextAsset> list) {
    if (list) {
      // With a carriage return left on it, the second cell would not equal "SpriteAtlas".
      for (const std::string& line : Text::Split(Text::Replace(list->Bytes, "\r", ""), '\n')) Preload(line);
      AddToSpriteList();
    } else {
      LogHelper::LogWarning("Failed to load SpriteLoader for scene: " + listName);
    }
    // Reached without a list too.
    FinishedLoading(true);
  });
}

}  // namespace Zund

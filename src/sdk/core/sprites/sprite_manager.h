#pragma once

#include "engine/ui/sprite.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Image;
}

namespace KolbrinSdk {

using SpriteCallback = std::function<void(std::shared_ptr<Sprite>)>;

enum class SpriteLoaderType { Sprite, SpriteAtlas };

// A row of the sprite map.
struct SpriteModel {
  std::string SpriteKey;
  // Empty for a single sprite.
  std::string SpriteAtlasKey;
};

// Loads sprites by key. Each callback comes once, in a later frame, and not at all once `caller` is gone. A
// load that fails logs an error and gives the default sprite.
//
// With `changeInEvent`, a key becomes "<event name>_<key>" while a limited-time event is played.
class SpriteManager final : public Singleton<SpriteManager> {
 public:
  static void Describe(Fields<SpriteManager>& fields);

  // Shows a sprite of an atlas in an image.
  static void LoadInto(const Ref<Image>& image, const std::string& spriteAtlasKey,
                       const std::string& spriteKey, bool changeInEvent = false);

  // By "Atlas/name".
  void GetSprite(Owner& caller, const std::string& spriteKey, SpriteCallback callback,
                 bool changeInEvent = false);
  // Gives null, with a warning, for a name that the atlas lacks.
  void GetSpriteFromSpriteAtlas(Owner& caller, const std::string& spriteAtlasKey,
                                const std::string& spriteKey, SpriteCallback callback,
                                bool changeInEvent = false);
  // By its name in the sprite map, the text asset "Sprites".
  void GetMappedSprite(Owner& caller, const std::string& spriteKey, SpriteCallback callback,
                       bool changeInEvent = false);
  void GetDefaultSprite(Owner& caller, SpriteCallback callback);
  void ReleaseSprite(const std::shared_ptr<Sprite>& sprite);

  // The rows "name,sprite" and "name,sprite,atlas" of a sprite map. The first row of a name counts.
  static TextMap<SpriteModel> ParseSpriteMap(std::string_view text);

  std::string DefaultSpriteKey;

 private:
  void OnEnable() override;
  void SpriteAtlasRequested(const std::string& key, const SpriteAtlas::Receiver& callback);
  void DeliverDefault(Owner& caller, const std::string& error, SpriteCallback callback);

  TextMap<SpriteModel> _spriteModels;
};

}  // namespace KolbrinSdk

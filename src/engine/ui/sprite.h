#pragma once

#include "engine/core.h"

namespace Engine {

struct Bitmap;
struct CachedPicture;

// A picture of content/sprites/, by the key "Atlas/name": a drawing (name.svg) or a photograph of a model
// (name.json, with its "size"). It is rasterised when first drawn, at the resolution at which it is shown.
// As a template field use Asset<Sprite>; in code, Assets::Get<Sprite>(key).
class Sprite {
 public:
  static std::shared_ptr<Sprite> Load(const std::string& key);
  static bool Exists(const std::string& key);

  const std::string& Key() const { return _key; }
  // The key without its atlas.
  std::string Name() const;
  // In canvas units.
  Vec2 Size() const { return _size; }
  // The nine-slice borders, from the svg element's data-slice: left, top, right, bottom.
  Vec4 Borders() const { return _borders; }
  bool HasBorders() const { return _borders != Vec4(0); }

  // For drawing (see draw/picture_cache.h). Ask again each frame.
  const CachedPicture& Picture(float pixelsPerUnit, bool repeats = false) const;
  // Throws DataError when the file cannot be drawn.
  Bitmap Rasterise(int width, int height) const;

 private:
  std::string _key;
  std::string _svg;  // Empty for a photograph.
  Vec2 _size{0};
  Vec4 _borders{0};
};

// What a described field shows of a sprite that is held directly.
inline Asset<Sprite> AssetOf(const std::shared_ptr<Sprite>& sprite) {
  return Asset<Sprite>(sprite ? sprite->Key() : "");
}

// The sprites of one folder of content/sprites/, by the folder's name.
class SpriteAtlas {
 public:
  using Receiver = std::function<void(std::shared_ptr<SpriteAtlas>)>;

  static std::shared_ptr<SpriteAtlas> Load(const std::string& key);

  // Raised once for an atlas that is not loaded when one of its sprites is first needed. The atlas that
  // the handler passes to the receiver stays loaded.
  static inline Event<std::string, Receiver> OnRequested;

  const std::string& Key() const { return _key; }
  // Null when it has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

 private:
  std::string _key;
};

// Develops the sprites that are photographs; `file` is a path below the content folders. A graphics
// context exists when it is called. Returns true, so that a static initialiser can call it.
using SpritePhotographer = Bitmap (*)(const std::string& file, int width, int height);
bool SetSpritePhotographer(SpritePhotographer photographer);

}  // namespace Engine

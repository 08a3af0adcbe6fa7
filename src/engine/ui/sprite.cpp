/*
 * Finds sprites by key, loads their size and borders, and rasterises them on demand into the
 * shared PictureCache. Sprite::Load reads a drawing's text or a photograph's size, then may
 * announce the sprite's atlas through SpriteAtlas::OnRequested. Pixels are made later, when
 * Picture misses the cache and calls Rasterise, which uses the SVG text or the registered
 * photographer. The photographer must therefore be set before a photograph is rasterised.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/content_check.h"
#include "engine/ui/draw/picture_cache.h"
#include "engine/ui/draw/svg.h"

namespace Engine {
namespace {

constexpr float LARGEST_SIDE = 2048;
constexpr Vec2 DEFAULT_PHOTOGRAPH_SIZE{256};
constexpr int NEARLY_OPAQUE = 250;

SpritePhotographer photographer = nullptr;

std::string DrawingFile(const std::string& key) { return "sprites/" + key + ".svg"; }
std::string PhotographFile(const std::string& key) { return "sprites/" + key + ".json"; }

// The atlases that were asked for; null until the answer comes.
struct RequestedAtlases {
  std::map<std::string, std::shared_ptr<SpriteAtlas>> ByKey;
};

void RequestAtlasOf(const std::string& spriteKey) {
  const size_t slash = spriteKey.rfind('/');
  // Without listeners the key is not marked as requested, so a handler that is added later can
  // still be asked.
  if (slash == std::string::npos || !SpriteAtlas::OnRequested.HasListeners()) return;
  const std::string key = spriteKey.substr(0, slash);
  // try_emplace puts a null entry in the map before the event is raised, so further sprites of the
  // same atlas do not ask again while the answer is pending. The entry later holds the atlas and
  // so keeps it alive.
  if (Assets::IsLoaded<SpriteAtlas>(key) || !LaunchState<RequestedAtlases>().ByKey.try_emplace(key).second)
    return;
  SpriteAtlas::OnRequested.Raise(key, [key](std::shared_ptr<SpriteAtlas> atlas) {
    LaunchState<RequestedAtlases>().ByKey[key] = std::move(atlas);
  });
}

// `borders` are fractions of the picture.
void JudgeCentre(const Bitmap& picture, Vec4 borders, CachedPicture& cached) {
  // The insets are left, top, right and bottom in whole pixels, rounded down: a left border of
  // 0.25 in a picture 64 wide starts the centre at x = 16. Borders that leave no centre leave both
  // flags true.
  const glm::ivec4 inset(borders * Vec4(picture.Width, picture.Height, picture.Width, picture.Height));
  cached.CentreOpaque = cached.CentreClear = true;
  for (int y = inset.y; y < picture.Height - inset.w; ++y) {
    for (int x = inset.x; x < picture.Width - inset.z; ++x) {
      cached.CentreOpaque &= picture.At(x, y).A >= NEARLY_OPAQUE;
      cached.CentreClear &= picture.At(x, y).A == 0;
    }
    // Once both flags are false no later pixel can change the result.
    if (!cached.CentreOpaque && !cached.CentreClear) return;
  }
}

void CheckDrawings(Problems& problems) {
  constexpr int TRIAL_SIDE = 16;
  for (const std::string& file : Content::List("sprites", ".svg")) {
    problems.Attempt(file, [&] { RasteriseSvg(Content::Read(file), TRIAL_SIDE, TRIAL_SIDE); });
  }
}

bool SpriteExists(const std::string& key) { return Sprite::Exists(key); }

}  // namespace

REGISTER_CONTENT_CHECK(CheckDrawings);
REGISTER_NAME_KIND("sprite", SpriteExists);

bool SetSpritePhotographer(SpritePhotographer newPhotographer) {
  photographer = newPhotographer;
  return true;
}

bool Sprite::Exists(const std::string& key) {
  return Content::Exists(DrawingFile(key)) || Content::Exists(PhotographFile(key));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& key) {
  if (!Exists(key)) throw DataError(fmt::format("There is no sprite \"{}\" ({})", key, DrawingFile(key)));
  auto sprite = std::make_shared<Sprite>();
  sprite->_key = key;
  // A drawing wins when the key has both a drawing and a photograph.
  if (Content::Exists(DrawingFile(key))) {
    sprite->_svg = Content::Read(DrawingFile(key));
    Reader(Reader::Mode::Authored, DrawingFile(key)).Attempt([&] {
      const SvgHeader header = ReadSvgHeader(sprite->_svg);
      sprite->_size = header.Size;
      sprite->_borders = header.Borders;
    });
  } else {
    const Value size = Content::ReadJson(PhotographFile(key))["size"];
    sprite->_size = size.IsNull() ? DEFAULT_PHOTOGRAPH_SIZE
                                  : FromValue<Vec2>(size, Reader::Mode::Authored, PhotographFile(key));
  }
  RequestAtlasOf(key);
  return sprite;
}

std::string Sprite::Name() const { return _key.substr(_key.rfind('/') + 1); }

const CachedPicture& Sprite::Picture(float pixelsPerUnit, bool repeats) const {
  // The cap keeps the longer side within LARGEST_SIDE: a sprite of 512 by 256 units gets at most 4
  // pixels per unit, which is 2048 by 1024.
  const float density =
      std::min(PictureCache::StepAbove(pixelsPerUnit), LARGEST_SIDE / std::max(_size.x, _size.y));
  const glm::ivec2 pixels(glm::max(glm::round(_size * density), Vec2(1)));
  PictureCache& cache = PictureCache::Get();
  // The cache key holds the final pixel size, so densities that round to the same size share one
  // picture.
  return cache.Find(fmt::format("{} {}x{} {}", _key, pixels.x, pixels.y, repeats), [&] {
    // If rasterising throws, this one-pixel bitmap is what gets stored.
    Bitmap picture(1, 1);
    Log::Catching([&] { picture = Rasterise(pixels.x, pixels.y); });
    CachedPicture cached;
    cached.Area = cache.Store(picture, repeats);
    JudgeCentre(picture, _borders / Vec4(_size, _size), cached);
    return cached;
  });
}

Bitmap Sprite::Rasterise(int width, int height) const {
  if (!_svg.empty()) return RasteriseSvg(_svg, width, height);
  if (!photographer) throw DataError("Nothing can develop the photograph " + PhotographFile(_key));
  return photographer(PhotographFile(_key), width, height);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& key) {
  // Only the folder is checked here; GetSprite fetches the sprites one by one.
  if (key.empty() || Content::List("sprites/" + key).empty()) {
    throw DataError(fmt::format("There is no sprite atlas \"{0}\" (sprites/{0}/)", key));
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->_key = key;
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  const std::string key = _key + "/" + name;
  return Assets::IsLoaded<Sprite>(key) || Sprite::Exists(key) ? Assets::Get<Sprite>(key) : nullptr;
}

}  // namespace Engine

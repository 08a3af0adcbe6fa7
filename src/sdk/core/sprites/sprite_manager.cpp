/*
 * Finds sprites as single assets, inside an atlas or through a comma-separated map, and hands them
 * to callbacks. A key is first given its event form if asked for, then loaded; a mapped lookup
 * ends in one of the two direct getters. The map arrives some time after OnEnable, so a mapped
 * lookup made before that gets the default sprite.
 */
#include "sdk/core/sprites/sprite_manager.h"

#include "engine/ui/image.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/text_asset.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"

namespace KolbrinSdk {
namespace {

// Needs both the event mode and an active event; otherwise the key stays as it is. During an event
// named "Winter", "coin" becomes "Winter_coin".
std::string Redirected(const std::string& key, bool changeInEvent) {
  if (!changeInEvent || GameModeManager::CurrentGameMode() != GameModeConstants::LIMITED_TIME_EVENT)
    return key;
  const Ref<LimitedTimeEventsManager> events = LimitedTimeEventsManager::Instance;
  return events && events->ActiveEvent() ? fmt::format("{}_{}", events->ActiveEvent()->Name, key) : key;
}

}  // namespace

REGISTER_TYPE(SpriteManager);

void SpriteManager::Describe(Fields<SpriteManager>& fields) {
  fields.Required("DefaultSpriteKey", &SpriteManager::DefaultSpriteKey).RefersTo("sprite");
}

void SpriteManager::OnEnable() {
  ListenWhileEnabled(SpriteAtlas::OnRequested, &SpriteManager::SpriteAtlasRequested);
  Assets::Load<TextAsset>(*this, "Sprites", [this](std::shared_ptr<TextAsset> map) {
    if (!map) return LogHelper::LogWarning("Failed to load Sprites Asset");
    for (const auto& [name, row] : ParseSpriteMap(map->Bytes)) {
      // Rows already there win, so enabling the manager again does not overwrite them.
      if (!_spriteModels.contains(name)) _spriteModels[name] = row;
    }
  });
}

// Both "\r" and "\n" end a line, so "\r\n" leaves blank lines in between, which the cell check
// drops. The line "gem,gem_big,Shop" maps gem to the sprite gem_big of the atlas Shop. A line with
// one cell, more than three or an empty name is skipped without a warning.
TextMap<SpriteModel> SpriteManager::ParseSpriteMap(std::string_view text) {
  TextMap<SpriteModel> rows;
  for (const std::string& line : Text::Split(Text::Replace(text, "\r", "\n"), '\n')) {
    const std::vector<std::string> cells = Text::Split(line, ',');
    if (cells.size() < 2 || cells.size() > 3 || cells[0].empty() || rows.contains(cells[0])) continue;
    rows[cells[0]] = {cells[1], cells.size() == 3 ? cells[2] : ""};
  }
  return rows;
}

void SpriteManager::SpriteAtlasRequested(const std::string& key, const SpriteAtlas::Receiver& callback) {
  LogHelper::LogSdk("Sprite atlas requested. Key: " + key);
  Assets::Load<SpriteAtlas>(*this, key, [callback](std::shared_ptr<SpriteAtlas> atlas) {
    // A failed load leaves the request unanswered instead of passing null on.
    if (atlas) callback(std::move(atlas));
  });
}

void SpriteManager::LoadInto(const Ref<Image>& image, const std::string& spriteAtlasKey,
                             const std::string& spriteKey, bool changeInEvent) {
  // What is at hand shows at once, so that a reused tile never flashes its last picture.
  const std::string key = fmt::format("{}/{}", spriteAtlasKey, Redirected(spriteKey, changeInEvent));
  // The quick lookup takes atlas and name as one key, whereas the load below takes them apart. The
  // image must not be null, since it also serves as the owner of that load.
  if (const auto sprite = Assets::TryGet<Sprite>(key)) return image->SetSprite(sprite);
  // Passes the plain key, since the callee redirects it too; the name built above would get the
  // event prefix twice.
  Instance->GetSpriteFromSpriteAtlas(
      *image, spriteAtlasKey, spriteKey,
      [image](std::shared_ptr<Sprite> sprite) { image->SetSprite(sprite); }, changeInEvent);
}

void SpriteManager::GetSprite(Owner& caller, const std::string& spriteKey, SpriteCallback callback,
                              bool changeInEvent) {
  const std::string key = Redirected(spriteKey, changeInEvent);
  // The caller is captured by reference, which relies on no callback coming once it is gone.
  Assets::Load<Sprite>(caller, key, Guard([=, this, &caller](std::shared_ptr<Sprite> sprite) {
                         if (sprite) return Call(callback, std::move(sprite));
                         DeliverDefault(caller, "SpriteManager :: Missing sprite " + key, callback);
                       }));
}

void SpriteManager::GetSpriteFromSpriteAtlas(Owner& caller, const std::string& spriteAtlasKey,
                                             const std::string& spriteKey, SpriteCallback callback,
                                             bool changeInEvent) {
  const std::string name = Redirected(spriteKey, changeInEvent);
  Assets::Load<SpriteAtlas>(
      caller, spriteAtlasKey, Guard([=, this, &caller](std::shared_ptr<SpriteAtlas> atlas) {
        const auto missing = [&] {
          return fmt::format("SpriteManager :: Missing sprite {}[{}]", spriteAtlasKey, name);
        };
        if (!atlas) return DeliverDefault(caller, missing(), callback);
        const std::shared_ptr<Sprite> sprite = atlas->GetSprite(name);
        // The atlas is there but lacks the name, so the callback gets null and must be ready for
        // it. The default sprite stands in only for an atlas that failed to load.
        if (!sprite) LogHelper::LogWarning(missing());
        Call(callback, sprite);
      }));
}

void SpriteManager::GetMappedSprite(Owner& caller, const std::string& spriteKey, SpriteCallback callback,
                                    bool changeInEvent) {
  const std::string name = Redirected(spriteKey, changeInEvent);
  // Looked up by the redirected name, so an event needs its own row, such as "Winter_coin".
  // Without one the default sprite comes, not the plain coin.
  const SpriteModel* row = _spriteModels.Find(name);
  if (!row)
    return DeliverDefault(caller, "SpriteManager :: Missing mapped sprite " + name, std::move(callback));
  // The row's keys are used as written: changeInEvent stays false here, or the event name would be
  // put in front of them as well.
  if (row->SpriteAtlasKey.empty()) return GetSprite(caller, row->SpriteKey, std::move(callback));
  GetSpriteFromSpriteAtlas(caller, row->SpriteAtlasKey, row->SpriteKey, std::move(callback));
}

// The end of the fallback chain: the key is not redirected, and a failed load passes null on
// instead of trying the default again.
void SpriteManager::GetDefaultSprite(Owner& caller, SpriteCallback callback) {
  Assets::Load<Sprite>(caller, DefaultSpriteKey,
                       [callback](std::shared_ptr<Sprite> sprite) { Call(callback, std::move(sprite)); });
}

void SpriteManager::DeliverDefault(Owner& caller, const std::string& error, SpriteCallback callback) {
  LogHelper::LogError(error);
  GetDefaultSprite(caller, std::move(callback));
}

void SpriteManager::ReleaseSprite(const std::shared_ptr<Sprite>& sprite) {
  if (sprite) Assets::Release<Sprite>(sprite->Key());
}

}  // namespace KolbrinSdk

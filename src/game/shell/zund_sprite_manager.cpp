/*
 * Forwards sprite requests to SpriteManager and, for the grouped overloads, keeps in _groupedCalls
 * the keys that a caller still awaits. A grouped request enters its key, starts the load and
 * strikes the key out through MarkDelivered on arrival.
 */
#include "game/shell/zund_sprite_manager.h"

#include "engine/ui/image.h"

namespace Zund {

REGISTER_TYPE(ZundSpriteManager);

void ZundSpriteManager::Load(const Ref<Image>& image, const std::string& spriteAtlasKey,
                             const std::string& spriteKey) {
  SpriteManager::LoadInto(image, spriteAtlasKey, spriteKey);
}

void ZundSpriteManager::Load(const Ref<Image>& image, const std::string& spriteAtlasKey,
                             const std::string& spriteKey, Owner& caller, Action everythingLoadedCallback) {
  Load(image, spriteAtlasKey, spriteKey);
  // The image is served by the call above; this request has an empty callback and serves the
  // group's count.
  GetSpriteFromSpriteAtlas(spriteAtlasKey, spriteKey, {}, caller, std::move(everythingLoadedCallback));
}

void ZundSpriteManager::GetSpriteFromSpriteAtlas(Owner& caller, const std::string& spriteAtlasKey,
                                                 const std::string& spriteKey, SpriteCallback callback,
                                                 bool changeInEvent) {
  SpriteManager::Instance->GetSpriteFromSpriteAtlas(caller, spriteAtlasKey, spriteKey, std::move(callback),
                                                    changeInEvent);
}

void ZundSpriteManager::GetSpriteFromSpriteAtlas(const std::string& spriteAtlasKey,
                                                 const std::string& spriteKey, SpriteCallback callback,
                                                 Owner& caller, Action everythingLoadedCallback,
                                                 bool changeInEvent) {
  // Entered before the load starts, so that the arrival finds it. Equal keys share one entry.
  Instance->_groupedCalls[&caller].insert(spriteKey);
  // The manager owns the load, so that the group of a caller that has gone still ends.
  const auto arrived = [=, group = &caller, alive = Ref(&caller)](std::shared_ptr<Sprite> sprite) {
    // A callback that throws is caught here, so the key is still struck out below.
    if (alive) Log::Catching([&] { Call(callback, sprite); });
    // MarkDelivered stands first, so it runs for a caller that has gone as well.
    if (Instance->MarkDelivered(group, spriteKey) && alive) Call(everythingLoadedCallback);
  };
  GetSpriteFromSpriteAtlas(*Instance, spriteAtlasKey, spriteKey, arrived, changeInEvent);
}

bool ZundSpriteManager::MarkDelivered(const Owner* caller, const std::string& spriteKey) {
  const auto group = _groupedCalls.find(caller);
  if (group == _groupedCalls.end()) return false;
  group->second.erase(spriteKey);
  // Of two awaited keys, the first to arrive returns false here and the second ends the group.
  if (!group->second.empty()) return false;
  _groupedCalls.erase(group);
  return true;
}

}  // namespace Zund

/*
 * Loads the item catalogue into Items and answers lookups by name and class. Loading reads it
 * once, and each change of game mode reads it again through the same UpdateItemList. Listeners of
 * OnItemListUpdated get the new list after Items is replaced, so lookups made from a listener
 * already see it.
 */
#include "sdk/backend/items/items_manager.h"

#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/core/sprites/sprite_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(ItemsManager);

void ItemsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(GameModeManager::OnGameModeChanged, &ItemsManager::UpdateItemList);
}

void ItemsManager::StartLoading() {
  LogHelper::LogSdk("Initializing Items...");
  // Fills Items before FinishedLoading is called, so later loading steps can look items up.
  UpdateItemList();
  LogHelper::LogSdk("Items Finished Loading");
  FinishedLoading(true);
}

void ItemsManager::UpdateItemList() {
  const std::string key = LimitedTimeEventsManager::GetConfigurationMapping("items", true);
  // Replaces the whole list. An item pointer taken earlier stays valid but belongs to the old
  // catalogue, so long-lived code should keep the name and look it up again.
  Items = ConfigHelper::LoadRows<BaseItemModel>(key);
  OnItemListUpdated.Raise(Items);
}

std::shared_ptr<BaseItemModel> ItemsManager::GetItem(std::string_view itemName) const {
  // Walks the list from the start, so the first of two items with the same name wins.
  auto item = FirstWhere(Items, [&](const auto& candidate) { return candidate->ItemName == itemName; });
  if (!item) LogHelper::LogWarning(fmt::format("Item with name {} was not found", itemName));
  return item;
}

std::string ItemsManager::GetItemSpriteKey(std::string_view itemName) const {
  const auto item = GetItem(itemName);
  return item ? item->SpriteKey : std::string();
}

void ItemsManager::GetItemSprite(Owner& caller, std::string_view itemName,
                                 std::function<void(std::shared_ptr<Sprite>)> callback,
                                 bool changeInEvent) const {
  // An unknown name is not stopped here: the empty key goes on to the SpriteManager.
  SpriteManager::Instance->GetSprite(caller, GetItemSpriteKey(itemName), std::move(callback), changeInEvent);
}

CatalogueItems ItemsManager::GetAllItemsOfClass(std::string_view className) const {
  // Works on a copy of the list, so Items keeps all its entries; the item objects themselves are
  // shared with it.
  CatalogueItems found = Items;
  std::erase_if(found, [&](const auto& item) { return item->Class != className; });
  return found;
}

}  // namespace KolbrinSdk

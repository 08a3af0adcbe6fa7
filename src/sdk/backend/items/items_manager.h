#pragma once

#include "sdk/backend/items/item_models.h"
#include "sdk/core/loading/loadable.h"

namespace Engine {
class Sprite;
}

namespace KolbrinSdk {

// The catalogue of everything that the player can own: the table "items", read at start and again on every
// change of game mode. Content refers to its names with RefersTo("item").
class ItemsManager : public LoadableSingleton<ItemsManager> {
 public:
  static inline Event<CatalogueItems> OnItemListUpdated;

  void StartLoading() override;

  // For an unknown name these warn, and give null or the empty text.
  std::shared_ptr<BaseItemModel> GetItem(std::string_view itemName) const;
  std::string GetItemSpriteKey(std::string_view itemName) const;
  void GetItemSprite(Owner& caller, std::string_view itemName,
                     std::function<void(std::shared_ptr<Sprite>)> callback, bool changeInEvent = false) const;

  // In catalogue order
  const CatalogueItems& GetAllItems() const { return Items; }
  CatalogueItems GetAllItemsOfClass(std::string_view className) const;
  template <class T>
  std::vector<std::shared_ptr<T>> GetAllItemsOfType() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& item : Items) {
      if (auto typed = std::dynamic_pointer_cast<T>(item)) found.push_back(std::move(typed));
    }
    return found;
  }

  CatalogueItems Items;

 protected:
  void OnEnable() override;

 private:
  void UpdateItemList();
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/core/prerequisites/prerequisite.h"
#include "sdk/liveops/shop/shop_timers.h"

namespace KolbrinSdk {

class ICost;

// What sections and items have in common. An id also keys the timer's state, so no two may share one.
struct ShopEntryModel {
  static void Describe(Fields<ShopEntryModel>& fields);

  std::string Id;
  // Its template in the screen's pool.
  std::string PrefabName;
  // When a period ends, the stock is full again. May be null.
  std::shared_ptr<ShopTimer> Timer;
  // It is enabled while all pass.
  PrerequisiteList Prereqs;
  // Settings for its template's class.
  TextMap<Value> Data;
};

// A block of the shop screen, or of another placement.
struct ShopSectionModel : ShopEntryModel {
  static void Describe(Fields<ShopSectionModel>& fields);

  std::string Placement;
};

// An offer. Its id names its sprite "ShopIcon_<id>", its text "ShopItemTitle_<id>" and its store product.
struct ShopItemModel : ShopEntryModel {
  static void Describe(Fields<ShopItemModel>& fields);

  // A purchase grants one of this catalogue item.
  std::string ItemName;
  std::string SectionId;
  // The stock of a period; 0 for no limit.
  int Amount = 0;
  // Null for a free one.
  std::shared_ptr<ICost> Cost;
};

using ShopSections = std::vector<std::shared_ptr<ShopSectionModel>>;
using ShopItems = std::vector<std::shared_ptr<ShopItemModel>>;

// The table "shop".
struct ShopModel {
  static constexpr char TABLE[] = "shop";
  static void Describe(Fields<ShopModel>& fields);

  KolbrinSdk::ShopSections ShopSections;
  KolbrinSdk::ShopItems ShopItems;

 private:
  void DropNulls();
};

// The purchases of a limited item that are left in this period.
struct PlayerShopItemModel {
  static void Describe(Fields<PlayerShopItemModel>& fields);

  std::string Id;
  int Amount = 0;
};

// The first section, item or stock record of that id; null when there is none.
template <class List>
typename List::value_type WithId(const List& list, std::string_view id) {
  return FirstWhere(list, [&](const auto& entry) { return entry->Id == id; });
}

}  // namespace KolbrinSdk

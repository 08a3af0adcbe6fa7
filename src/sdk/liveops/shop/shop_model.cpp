/*
 * Ties the fields of the shop table and of the player's stock records to their names in the data,
 * and says which of them must be present. Sections and items first take over the description of
 * the entry they share, then add their own fields. Once the table is read, its null entries are
 * removed.
 */
#include "sdk/liveops/shop/shop_model.h"

#include "sdk/backend/economy/cost.h"

namespace KolbrinSdk {

void ShopEntryModel::Describe(Fields<ShopEntryModel>& fields) {
  fields.Required("Id", &ShopEntryModel::Id)
      .Required("PrefabName", &ShopEntryModel::PrefabName)
      .RefersTo("template")
      .Optional("Timer", &ShopEntryModel::Timer)
      .Optional("Prereqs", &ShopEntryModel::Prereqs)
      .Optional("Data", &ShopEntryModel::Data);
}

void ShopSectionModel::Describe(Fields<ShopSectionModel>& fields) {
  fields.Base<ShopEntryModel>().Required("Placement", &ShopSectionModel::Placement);
}

void ShopItemModel::Describe(Fields<ShopItemModel>& fields) {
  fields.Base<ShopEntryModel>()
      .Required("ItemName", &ShopItemModel::ItemName)
      .RefersTo("item")
      .Required("SectionId", &ShopItemModel::SectionId)
      .Optional("Amount", &ShopItemModel::Amount)
      .Optional("Cost", &ShopItemModel::Cost);
}

void ShopModel::Describe(Fields<ShopModel>& fields) {
  fields.Required("ShopSections", &ShopModel::ShopSections)
      .Required("ShopItems", &ShopModel::ShopItems)
      .AfterRead(&ShopModel::DropNulls);
}

// Code such as WithId reads entry->Id without a null test and relies on this. The order is kept:
// {a, null, b} becomes {a, b}.
void ShopModel::DropNulls() {
  std::erase(ShopSections, nullptr);
  std::erase(ShopItems, nullptr);
}

void PlayerShopItemModel::Describe(Fields<PlayerShopItemModel>& fields) {
  fields.Optional("Id", &PlayerShopItemModel::Id).Optional("Amount", &PlayerShopItemModel::Amount);
}

}  // namespace KolbrinSdk

/*
 * Registers the catalogue's item and entry classes and describes their fields for reading from
 * tables. The derived classes take in the fields of their base through Base and then add their
 * own. Items and entries form two separate families: an item holds entries, and an entry points
 * back to an item or currency by name only.
 */
#include "sdk/backend/items/item_models.h"

#include "sdk/idle/modifiers/gameplay_modifier_model.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk.Backend", BaseItemModel);
REGISTER_TYPE_IN("KolbrinSdk.Backend", BundleItemModel);
REGISTER_TYPE_IN("KolbrinSdk.Backend", DroptableItemModel);
REGISTER_TYPE_IN("KolbrinSdk.Backend", GameplayModifierItemModel);
REGISTER_TYPE_IN("KolbrinSdk.Backend", DropableModel);
REGISTER_TYPE_IN("KolbrinSdk.Backend", DropableCurrencyModel);
REGISTER_TYPE_IN("KolbrinSdk.Backend", DropableItemModel);

void BaseItemModel::Describe(Fields<BaseItemModel>& fields) {
  fields.Required("ItemName", &BaseItemModel::ItemName)
      .Optional("Type", &BaseItemModel::Type)
      .Optional("IsStackable", &BaseItemModel::IsStackable)
      .Optional("Class", &BaseItemModel::Class)
      .Optional("SpriteKey", &BaseItemModel::SpriteKey)
      .Optional("Data", &BaseItemModel::Data);
}

// The exact classes must match, so a bundle and a plain item of the same name differ. Hash uses
// only the name, which still gives equal items equal hashes.
bool BaseItemModel::operator==(const BaseItemModel& other) const {
  return typeid(*this) == typeid(other) && ItemName == other.ItemName;
}

std::string BaseItemModel::ToText() const { return fmt::format("ItemName: {} Type: {}", ItemName, Type); }

// Both fields may be left out; the entry then keeps Weight 1 and Amount 1.
void DropableModel::Describe(Fields<DropableModel>& fields) {
  fields.Optional("Weight", &DropableModel::Weight).Optional("Amount", &DropableModel::Amount);
}

void DropableCurrencyModel::Describe(Fields<DropableCurrencyModel>& fields) {
  fields.Base<DropableModel>()
      .Required("CurrencyKey", &DropableCurrencyModel::CurrencyKey)
      .RefersTo("currency");
}

// RefersTo ties the name to the kind "item", the one that items_check.cpp registers with
// IsItemName.
void DropableItemModel::Describe(Fields<DropableItemModel>& fields) {
  fields.Base<DropableModel>().Required("ItemName", &DropableItemModel::ItemName).RefersTo("item");
}

void BundleItemModel::Describe(Fields<BundleItemModel>& fields) {
  fields.Base<BaseItemModel>().Required("Items", &BundleItemModel::Items);
}

// The same shape as a bundle; Weight matters here, because ItemTransaction draws by it, while a
// bundle ignores it.
void DroptableItemModel::Describe(Fields<DroptableItemModel>& fields) {
  fields.Base<BaseItemModel>().Required("Items", &DroptableItemModel::Items);
}

// The header only declares GameplayModifierModel, so its full definition is included at the top of
// this file.
void GameplayModifierItemModel::Describe(Fields<GameplayModifierItemModel>& fields) {
  fields.Base<BaseItemModel>().Optional("Modifiers", &GameplayModifierItemModel::Modifiers);
}

}  // namespace KolbrinSdk

#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class GameplayModifierModel;

// An item of the catalogue. Owned items refer to it by name.
class BaseItemModel : public Record {
 public:
  static void Describe(Fields<BaseItemModel>& fields);

  // Of the same model class and name.
  bool operator==(const BaseItemModel& other) const;
  size_t Hash() const { return std::hash<std::string>()(ItemName); }
  std::string ToText() const;

  std::string ItemName;
  std::string Type = "Item";
  // The player owns a stackable item as one stack.
  bool IsStackable = false;
  // The game's grouping: "Token", "Gear", "Chest"...
  std::string Class;
  std::string SpriteKey;
  // Settings for whoever owns the class.
  TextMap<Value> Data;
};

using CatalogueItems = std::vector<std::shared_ptr<BaseItemModel>>;

// An entry of a bundle or drop table. This plain kind grants nothing.
class DropableModel : public Record {
 public:
  static void Describe(Fields<DropableModel>& fields);

  float Weight = 1;
  int Amount = 1;
};

using Dropables = std::vector<std::shared_ptr<DropableModel>>;

class DropableCurrencyModel final : public DropableModel {
 public:
  static void Describe(Fields<DropableCurrencyModel>& fields);

  std::string CurrencyKey;
};

class DropableItemModel final : public DropableModel {
 public:
  static void Describe(Fields<DropableItemModel>& fields);

  std::string ItemName;
};

// Granting it grants every entry.
class BundleItemModel final : public BaseItemModel {
 public:
  BundleItemModel() { Type = "Bundle"; }
  static void Describe(Fields<BundleItemModel>& fields);

  Dropables Items;
};

// Granting it grants one entry, drawn by weight.
class DroptableItemModel final : public BaseItemModel {
 public:
  DroptableItemModel() { Type = "Droptable"; }
  static void Describe(Fields<DroptableItemModel>& fields);

  Dropables Items;
};

// Its modifiers apply once for each unit that the player owns.
class GameplayModifierItemModel : public BaseItemModel {
 public:
  static constexpr const char* TYPE = "GameplayModifierItemModel";

  GameplayModifierItemModel() { Type = TYPE; }
  static void Describe(Fields<GameplayModifierItemModel>& fields);

  std::vector<std::shared_ptr<GameplayModifierModel>> Modifiers;
};

}  // namespace KolbrinSdk

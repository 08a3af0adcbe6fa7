#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// An owned or granted instance of a catalogue item.
struct PlayerItemModel {
  static void Describe(Fields<PlayerItemModel>& fields);
  std::string ToText() const;

  std::string Id{};
  // The catalogue's ItemName, Type and Class.
  std::string Name{};
  std::string Type{};
  std::string Class{};
  int AmountRemaining = 0;
  TextMap<Value> Data{};
};

using PlayerItems = std::vector<std::shared_ptr<PlayerItemModel>>;

// All that the player has in the main game, or in one limited-time event.
struct PlayerInfoModel {
  static void Describe(Fields<PlayerInfoModel>& fields);

  TextMap<std::string> Data;
  TextMap<int> Currencies;
  TextMap<int> Counters;
  TextMap<bool> Flags;
  TextMap<int64_t> Timers;
  PlayerItems Items;
};

// By "MainGame" or an event's id.
using PlayerRecords = TextMap<std::shared_ptr<PlayerInfoModel>>;

// The whole player.
struct PlayerModel {
  static constexpr int64_t NEVER_SAVED = std::numeric_limits<int64_t>::min();

  static void Describe(Fields<PlayerModel>& fields);
  // A player who has only an empty "MainGame" record.
  static PlayerModel Fresh(std::string playerId, int64_t lastSave);

  // Makes stored data safe to use: drops null records and items, and adds "MainGame" when it is missing.
  void Repair();

  std::string PlayerId;
  // The server clock at the last change of any value.
  int64_t LastSave = 0;
  PlayerRecords PlayerInfoModels;
};

// One write of a data text. With `IsUpdate` it is added to the stored text, both taken as 64-bit integers.
struct DataUpdateModel {
  DataUpdateModel() = default;
  DataUpdateModel(std::string value, bool isUpdate = false) : Value(std::move(value)), IsUpdate(isUpdate) {}
  DataUpdateModel(int value, bool isUpdate = false) : DataUpdateModel(int64_t{value}, isUpdate) {}
  DataUpdateModel(int64_t value, bool isUpdate = false);
  DataUpdateModel(double value, bool isUpdate = false);

  std::string ToText() const;

  std::string Value;
  bool IsUpdate = false;
};

}  // namespace KolbrinSdk

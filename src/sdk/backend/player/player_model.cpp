/*
 * Ties the player's models to their stored field names and brings stored data into a usable state.
 * The Describe methods name the fields for reading and writing, and a missing field is accepted.
 * Repair then removes the nulls that stored text can bring in, and Fresh uses the same step to
 * build a new player.
 */
#include "sdk/backend/player/player_model.h"

#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk {

void PlayerItemModel::Describe(Fields<PlayerItemModel>& fields) {
  fields.Optional("Id", &PlayerItemModel::Id)
      .Optional("Name", &PlayerItemModel::Name)
      .Optional("Type", &PlayerItemModel::Type)
      .Optional("Class", &PlayerItemModel::Class)
      .Optional("AmountRemaining", &PlayerItemModel::AmountRemaining)
      .Optional("Data", &PlayerItemModel::Data);
}

std::string PlayerItemModel::ToText() const { return fmt::format("ItemName: {}  Id: {}", Name, Id); }

void PlayerInfoModel::Describe(Fields<PlayerInfoModel>& fields) {
  fields.Optional("Data", &PlayerInfoModel::Data)
      .Optional("Currencies", &PlayerInfoModel::Currencies)
      .NeverNegative()
      .Optional("Counters", &PlayerInfoModel::Counters)
      .Optional("Flags", &PlayerInfoModel::Flags)
      .Optional("Timers", &PlayerInfoModel::Timers)
      .Optional("Items", &PlayerInfoModel::Items);
}

void PlayerModel::Describe(Fields<PlayerModel>& fields) {
  // The id is called "PlayerId" here, but "Id" in the save file, which PlayerManager writes key by
  // key.
  fields.Optional("PlayerId", &PlayerModel::PlayerId)
      .Optional("LastSave", &PlayerModel::LastSave)
      .Optional("PlayerInfoModels", &PlayerModel::PlayerInfoModels);
}

PlayerModel PlayerModel::Fresh(std::string playerId, int64_t lastSave) {
  PlayerModel player{std::move(playerId), lastSave, {}};
  player.Repair();
  return player;
}

void PlayerModel::Repair() {
  PlayerRecords sound;
  for (const auto& [key, record] : PlayerInfoModels) {
    if (!record) continue;
    // The records are shared, not copied, so whoever holds one sees its null items disappear too.
    std::erase(record->Items, nullptr);
    sound[key] = record;
  }
  // Indexing adds a null entry when the key is missing, and the next line fills it. A missing
  // record and a null one thus both end as an empty one.
  auto& mainGame = sound[GameModeConstants::MAIN_GAME];
  if (!mainGame) mainGame = std::make_shared<PlayerInfoModel>();
  PlayerInfoModels = std::move(sound);
}

DataUpdateModel::DataUpdateModel(int64_t value, bool isUpdate)
    : DataUpdateModel(std::to_string(value), isUpdate) {}

// The exponent gets a capital letter: 1e20 is stored as "1E+20", while 2.5 stays "2.5".
DataUpdateModel::DataUpdateModel(double value, bool isUpdate)
    : DataUpdateModel(Text::Replace(fmt::format("{}", value), "e", "E"), isUpdate) {}

std::string DataUpdateModel::ToText() const {
  return fmt::format("{} : {}", Value, IsUpdate ? "True" : "False");
}

}  // namespace KolbrinSdk

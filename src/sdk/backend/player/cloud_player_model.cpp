/*
 * Maps the player model to its cloud document and back. Going out, typed entries are wrapped as
 * loose values; coming in, each value is turned to text and parsed again as the type its section
 * needs. One entry that does not parse fails the whole conversion, so a caller gets a complete
 * player or an exception.
 */
#include "sdk/backend/player/cloud_player_model.h"

namespace KolbrinSdk {

void CloudPlayerInfoModel::Describe(Fields<CloudPlayerInfoModel>& fields) {
  fields.Optional("Data", &CloudPlayerInfoModel::Data)
      .Optional("Currencies", &CloudPlayerInfoModel::Currencies)
      .Optional("Counters", &CloudPlayerInfoModel::Counters)
      .Optional("Flags", &CloudPlayerInfoModel::Flags)
      .Optional("Timers", &CloudPlayerInfoModel::Timers)
      .Optional("Items", &CloudPlayerInfoModel::Items);
}

void CloudPlayerModel::Describe(Fields<CloudPlayerModel>& fields) {
  fields.Optional("PlayerId", &CloudPlayerModel::PlayerId)
      .Optional("LastSave", &CloudPlayerModel::LastSave)
      .Optional("PlayerInfoModels", &CloudPlayerModel::PlayerInfoModels)
      .Optional("ForceUpdate", &CloudPlayerModel::ForceUpdate)
      .Optional("ForceReset", &CloudPlayerModel::ForceReset);
}

namespace CloudDocumentHelper {
namespace {

template <class T>
TextMap<Value> ToValues(const TextMap<T>& entries) {
  TextMap<Value> values;
  for (const auto& [key, entry] : entries) values[key] = entry;
  return values;
}

// Cannot fail; it gives plain text the same parser signature that ParseValues takes for the other
// kinds.
std::optional<std::string> ParseText(std::string_view text) { return std::string(text); }

// Letter case is ignored, so "TRUE" is true, but "1" or "yes" is no flag and makes ParseValues
// throw.
std::optional<bool> ParseFlag(std::string_view text) {
  if (Text::EqualIgnoringCase(text, "True")) return true;
  if (Text::EqualIgnoringCase(text, "False")) return false;
  return std::nullopt;
}

template <class T>
TextMap<T> ParseValues(const TextMap<Value>& values, std::optional<T> (*parse)(std::string_view)) {
  TextMap<T> entries;
  for (const auto& [key, value] : values) {
    // Null is refused before parsing, so it fails for text entries too, although ParseText accepts
    // whatever text it gets.
    const std::optional<T> parsed = value.IsNull() ? std::nullopt : parse(value.ToText());
    if (!parsed) throw DataError(fmt::format("'{}' cannot be {}", key, value.ToJson()));
    entries[key] = *parsed;
  }
  return entries;
}

}  // namespace

CloudPlayerModel ToCloudDocument(const PlayerModel& player) {
  // ForceUpdate and ForceReset keep their default of false here, which is how a write clears them.
  CloudPlayerModel document{.PlayerId = player.PlayerId, .LastSave = player.LastSave, .PlayerInfoModels = {}};
  for (const auto& [key, record] : player.PlayerInfoModels) {
    CloudPlayerInfoModel& converted = document.PlayerInfoModels[key];
    converted = {ToValues(record->Data),  ToValues(record->Currencies), ToValues(record->Counters),
                 ToValues(record->Flags), ToValues(record->Timers),     {}};
    // Items are copied by value, so later changes to the player's items do not reach the document.
    for (const auto& item : record->Items) converted.Items.push_back(*item);
  }
  return document;
}

PlayerModel FromCloudDocument(const CloudPlayerModel& document) {
  PlayerModel player{document.PlayerId, document.LastSave, {}};
  for (const auto& [key, record] : document.PlayerInfoModels) {
    PlayerInfoModel converted{
        ParseValues(record.Data, &ParseText),       ParseValues(record.Currencies, &Text::ToInt),
        ParseValues(record.Counters, &Text::ToInt), ParseValues(record.Flags, &ParseFlag),
        ParseValues(record.Timers, &Text::ToInt64), {}};
    for (const auto& item : record.Items) converted.Items.push_back(FromCloudDocumentItem(item));
    player.PlayerInfoModels[key] = std::make_shared<PlayerInfoModel>(std::move(converted));
  }
  return player;
}

// Makes a new object, so the player's item is not shared with the document.
std::shared_ptr<PlayerItemModel> FromCloudDocumentItem(const CloudPlayerItemModel& item) {
  return std::make_shared<PlayerItemModel>(item);
}

}  // namespace CloudDocumentHelper
}  // namespace KolbrinSdk

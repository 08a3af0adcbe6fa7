#pragma once

#include "sdk/core/helpers/json_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

// The JSON documents that features keep among the player's data texts.
//
// A document that cannot be read in full is never the basis of a save: its text is first kept beside the
// save, and the player is told once. Then the same document of another copy read at start (the cloud's, or
// the device's when the cloud's won) is taken if it reads well; if none does, what can be kept is kept, a
// damaged value taking its default, and only a document that cannot be read at all starts afresh. The text
// under the key becomes the one taken, so that the damage goes nowhere.
namespace KolbrinSdk::StoredData {

// How a feature reads its text.
struct Reading {
  // Throws DataError when the text does not read in full.
  std::function<void(const std::string&)> Whole;
  // What can be kept of a damaged text, written again, with each damaged value in `damage`; nothing when
  // none of it can be read.
  std::function<std::optional<std::string>(const std::string&, std::vector<std::string>& damage)> Kept;
};

// Lets `reading` take the text under `key`, unless that is empty.
void Parse(const std::string& key, std::string_view mode, const Reading& reading);

// What can be read of a value; each member or element that cannot is left as it was and named in `damage`.
template <class T>
T ReadWhatCanBeKept(const Value& value, std::vector<std::string>& damage, std::string source = {}) {
  Reader reader(Reader::Mode::Stored, std::move(source));
  reader.Damage = &damage;
  return FromValue<T>(value, reader);
}

// Null when nothing is stored, or when nothing of the text can be read as a T.
template <class T>
std::shared_ptr<T> Read(const std::string& key, std::string_view mode = GameModeManager::CurrentGameMode()) {
  std::shared_ptr<T> document;
  const auto whole = [&](const std::string& json) {
    document = FromValue<std::shared_ptr<T>>(Value::Parse(json), Reader::Mode::Stored, key);
    if (!document) throw DataError("it is null");
  };
  const auto kept = [&](const std::string& json,
                        std::vector<std::string>& damage) -> std::optional<std::string> {
    try {
      document = ReadWhatCanBeKept<std::shared_ptr<T>>(Value::Parse(json), damage, key);
    } catch (const DataError& error) {
      damage.emplace_back(error.what());
    }
    if (!document) return std::nullopt;
    return ToJson(document, Writer::Mode::Exact);
  };
  Parse(key, mode, {whole, kept});
  return document;
}

}  // namespace KolbrinSdk::StoredData

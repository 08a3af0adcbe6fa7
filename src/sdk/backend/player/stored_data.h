#pragma once

#include "sdk/core/helpers/json_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

// The JSON documents that features keep among the player's data texts.
namespace KolbrinSdk::StoredData {

// Lets `parse` take the text under `key`, unless that is empty. When it gives false the text is copied to
// "<key>.unreadable", where the feature's next save cannot reach it.
void Parse(const std::string& key, std::string_view mode,
           const std::function<bool(const std::string&)>& parse);

// Null when nothing is stored, or, after an error, when the text is no T.
template <class T>
std::shared_ptr<T> Read(const std::string& key, std::string_view mode = GameModeManager::CurrentGameMode()) {
  std::shared_ptr<T> document;
  Parse(key, mode, [&](const std::string& json) {
    document = JsonHelper::DesarializeObject<T>(json, key);
    return document != nullptr;
  });
  return document;
}

}  // namespace KolbrinSdk::StoredData

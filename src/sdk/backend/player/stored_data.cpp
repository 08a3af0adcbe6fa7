/*
 * Reads one document of the player's data and rescues what it can when the text is damaged. Parse
 * tries the whole text first. If that fails, it keeps the damaged text aside, then turns to the
 * first other copy that reads in full, then to the parts that can still be read, and finally
 * removes the document. Keeping aside must come first, because the later steps overwrite or erase
 * the text.
 */
#include "sdk/backend/player/stored_data.h"

#include "platform/storage/durable_file.h"
#include "platform/storage/save_file.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk::StoredData {
namespace {

// Also in the save itself, where the feature's next save cannot reach it.
void KeepAsideInData(TextMap<std::string>& data, const std::string& key, const std::string& text) {
  std::string aside = key + ".unreadable";
  // For the key "map" the names tried are "map.unreadable", "map.unreadable2" and so on. A text
  // that is already kept is not stored again, so repeated damage does not make the save grow.
  for (int number = 2; data.contains(aside); ++number) {
    if (data.GetOr(aside) == text) return;
    aside = fmt::format("{}.unreadable{}", key, number);
  }
  data[aside] = text;
}

std::string KeepAsideBesideTheSave(const std::string& key, const std::string& text) {
  // The key becomes part of a file name, so one that would not make a plain name is replaced.
  const std::string name = Platform::IsPlainFileName(key) ? key : "document";
  try {
    return fmt::format("it is kept as '{}'",
                       Platform::KeepCopyAside(Platform::DataPath("player.json." + name), text).string());
  } catch (const Platform::StorageError& error) {
    // A failure here only changes the log message, so the rescue goes on even when the disk takes
    // no more files.
    return fmt::format("it could not be kept aside: {}", error.what());
  }
}

// Compares pointers, because the mode does not name the record: "LimitedTimeEvent" stands for
// whichever event is active, while the other copies are searched by the event's own id.
std::string RecordName(const PlayerRecords& records, const std::shared_ptr<PlayerInfoModel>& record) {
  for (const auto& [name, stored] : records) {
    if (stored == record) return name;
  }
  return {};
}

// The first other copy whose text of the document reads in full.
const PlayerManager::OtherCopy* FindSoundCopy(const std::string& recordName, const std::string& key,
                                              const std::string& damaged, const Reading& reading) {
  for (const auto& copy : PlayerManager::Instance->OtherCopies()) {
    const auto record = copy.Player.PlayerInfoModels.GetOr(recordName);
    const std::string text = record ? record->Data.GetOr(key) : std::string();
    // A copy with the same damaged text would fail in the same way.
    if (text.empty() || text == damaged) continue;
    try {
      reading.Whole(text);
      return &copy;
    } catch (const DataError& error) {
      LogHelper::LogWarning(
          fmt::format(R"({}'s "{}" cannot be read either: {})", copy.Name, key, error.what()));
    }
  }
  return nullptr;
}

std::string Shortened(std::string_view text) {
  constexpr size_t MOST = 200;
  return text.size() <= MOST ? std::string(text) : fmt::format("{}...", text.substr(0, MOST));
}

}  // namespace

void Parse(const std::string& key, std::string_view mode, const Reading& reading) {
  PlayerManager& player = *PlayerManager::Instance;
  const auto record = player.GetPlayerInfoModel(mode);
  const std::string text = record ? record->Data.GetOr(key) : std::string();
  // Beyond this line the record is not null, as the text came from it.
  if (text.empty()) return;
  std::string problem;
  try {
    return reading.Whole(text);
  } catch (const DataError& error) {
    problem = error.what();
  }

  KeepAsideInData(record->Data, key, text);
  const std::string damage = fmt::format(R"(The player's "{}" cannot be read in full ({}): {}; {})", key,
                                         problem, Shortened(text), KeepAsideBesideTheSave(key, text));
  player.ReportDamage();
  const std::string recordName = RecordName(player.GetAllPlayerInfoModels(), record);
  if (const auto* copy = FindSoundCopy(recordName, key, text, reading)) {
    // Only the stored text is left to replace, since FindSoundCopy has already run the reading on
    // it. The record is there, because the text was found in it.
    record->Data[key] = copy->Player.PlayerInfoModels.GetOr(recordName)->Data.GetOr(key);
    return LogHelper::LogError(fmt::format("{}, and {}'s is taken", damage, copy->Name));
  }
  std::vector<std::string> damaged;
  if (const auto rest = reading.Kept(text, damaged)) {
    record->Data[key] = *rest;
    LogHelper::LogError(
        fmt::format("{}, and the rest is kept without {}", damage, Text::Join(damaged, "; ")));
  } else {
    // With the key gone, the next Parse finds an empty text and returns at once.
    record->Data.erase(key);
    LogHelper::LogError(fmt::format("{}, and it starts afresh", damage));
  }
}

}  // namespace KolbrinSdk::StoredData

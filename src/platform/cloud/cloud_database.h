#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/cloud/database.h"

namespace Platform {

// The one database behind all embedded online services: "cloud.db" in the data folder, with its tables.
// A damaged file is moved aside and begun anew; one that cannot be opened leaves the services unusable.
// It keeps to the game's data folder as files do (DataFolder::Confirm): into a folder made again it is copied
// whole, and in a folder that replaced the game's it writes nothing.
class CloudDatabase {
 public:
  explicit CloudDatabase(const std::filesystem::path& dataFolder);

  // As Database::Run; throws DatabaseError.
  std::vector<Database::Row> Run(std::string_view statement,
                                 const std::vector<Database::Parameter>& parameters = {});

  // For reports, whose loss must not disturb the game: a failure gives no rows, and the first a warning.
  std::vector<Database::Row> TryRun(std::string_view statement,
                                    const std::vector<Database::Parameter>& parameters = {});

  // Reports give way to the player's progress: with less free room than this on the disk, they are dropped.
  static constexpr uint64_t ROOM_KEPT_FOR_PROGRESS = 2 * 1024 * 1024;
  // False, with a warning the first time, when a report would eat into the room kept for progress.
  bool HasRoomForReports();

 private:
  void Open(const std::filesystem::path& file);
  void WarnOnce(const std::string& why);
  void FollowDataFolder();

  std::filesystem::path _folder;
  // Of the game's data folder, when this database lies in it.
  int _remakesFollowed = 0;
  bool _isFolderLost = false;

  std::optional<Database> _database;
  bool _hasWarned = false;
};

}  // namespace Platform

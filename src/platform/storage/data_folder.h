#pragma once

#include <chrono>
#include <filesystem>

namespace Platform {

// The folder that holds everything one player's copy of the game stores. It stays locked while this object
// lives, because two copies saving into one folder would overwrite each other's progress.
class DataFolder {
 public:
  // A copy that was killed holds its lock for a moment after it is gone, while the system tears it down.
  static constexpr std::chrono::milliseconds LOCK_PATIENCE{4000};

  // Creates the folder when it is missing. Throws StorageError when it is unusable, cannot be written, or is
  // still in use by another copy once `patience` has passed.
  explicit DataFolder(std::filesystem::path path, std::chrono::milliseconds patience = LOCK_PATIENCE);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  // $XDG_DATA_HOME/<appName>, or ~/.local/share/<appName>. Throws StorageError when there is no home.
  static std::filesystem::path DefaultPath(std::string_view appName);
  // $HOME, or else the home that the user database gives this account. Throws StorageError.
  static std::filesystem::path HomeFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

}  // namespace Platform

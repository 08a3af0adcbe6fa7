#pragma once

#include <sys/types.h>
#include <chrono>

#include <filesystem>
#include <functional>
#include <string_view>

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

  // What became of the folder since it was opened.
  enum class Standing { Kept, MadeAgain, Replaced };

  // Before a save. The game keeps to the folder that it opened, whatever stands at its name later: when it
  // is gone, it is made again and locked, with a logged line; when another folder stands at its path, or
  // another copy holds one made there, nothing more is written there, for good.
  Standing Confirm();
  bool IsReplaced() const { return _replaced; }
  // Called after the folder was made again, so that whoever holds a file in it can follow.
  std::function<void()> WhenMadeAgain;
  // How many times the folder was made again.
  int Remakes() const { return _remakes; }

  // The first folder opened that is still open: the one that this process's game plays on. Null in tests
  // and tools, which write where they are told.
  static DataFolder* Current();
  // Confirms the current folder when `path` lies in it. Throws StorageError when that folder was replaced.
  static void ConfirmBeforeWriting(const std::filesystem::path& path);

 private:
  void Remember(int descriptor);
  Standing MakeAgain();
  Standing GiveUp(std::string_view why);

  std::filesystem::path _path;
  int _lock = -1;
  dev_t _device = 0;
  ino_t _inode = 0;
  bool _replaced = false;
  int _remakes = 0;
};

}  // namespace Platform

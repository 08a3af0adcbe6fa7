/*
 * Holds one folder by an exclusive flock on its own descriptor, and notices when it is deleted or
 * swapped under the running game. The constructor makes the folder, locks it, proves that it can
 * be written, and records its device and inode numbers. Before a write, ConfirmBeforeWriting lets
 * Confirm compare those numbers with what now stands at the path: a missing folder goes to
 * MakeAgain, a foreign one to GiveUp. Once GiveUp has set _replaced, later confirmations answer
 * Replaced without looking at the disk.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/write_failures.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

// Taken by a DataFolder only while it is null and cleared only by the one that took it, so a
// second folder opened meanwhile neither displaces the first nor clears it.
std::atomic<DataFolder*> current = nullptr;

constexpr std::chrono::milliseconds LOCK_RETRY{50};
// Written and removed at start, to learn that saves can be made before the player begins.
constexpr const char* WRITE_CHECK = "write_check";

// False when another holder has had the lock for all of `patience`.
bool Lock(int descriptor, std::chrono::milliseconds patience) {
  // The steady clock keeps the wait right when the wall clock is set. The lock is tried before the
  // deadline is looked at, so a patience of zero still makes one attempt.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // A file system without locks cannot tell; it is not taken for another copy.
    if (errno != EWOULDBLOCK && errno != EINTR) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(LOCK_RETRY);
  }
  return true;
}

// Empty when a file can be made, written, flushed and removed in the folder; else why not.
std::string WhyUnwritable(const fs::path& folder) {
  const fs::path check = folder / WRITE_CHECK;
  const int file = open(check.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return std::strerror(errno);
  const bool written = write(file, "1", 1) == 1 && fsync(file) == 0;
  // close and unlink may change errno, so the reason for a failed write or flush is saved first.
  const int failure = errno;
  close(file);
  // unlink stands first in the condition so that the check file is removed even when writing it
  // failed.
  if (unlink(check.c_str()) != 0 || !written) return std::strerror(written ? errno : failure);
  return {};
}

}  // namespace

// Made absolute so that a later change of the working directory does not alter which folder is
// examined. No destructor runs when a constructor throws, so the failures after the open close
// _lock here.
DataFolder::DataFolder(fs::path path, std::chrono::milliseconds patience) : _path(fs::absolute(path)) {
  std::error_code error;
  fs::create_directories(_path, error);
  // O_CLOEXEC keeps the descriptor out of programs started by exec, which could otherwise hold the
  // lock after the game has ended.
  if (!error) _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_lock < 0) {
    throw StorageError(fmt::format("The data folder '{}' cannot be used: {}. Choose another with --data.",
                                   _path.string(), error ? error.message() : std::strerror(errno)));
  }
  if (!Lock(_lock, patience)) {
    close(_lock);
    throw StorageError(fmt::format(
        "The game is already running on the data folder '{}'. Close it, or choose another with --data.",
        _path.string()));
  }
  if (const std::string why = WhyUnwritable(_path); !why.empty()) {
    close(_lock);
    throw StorageError(fmt::format(
        "The game cannot save in its data folder '{}' ({}). Make room or allow writing there, or choose "
        "another folder with --data.",
        _path.string(), why));
  }
  Remember(_lock);
  DataFolder* none = nullptr;
  current.compare_exchange_strong(none, this);
}

DataFolder::~DataFolder() {
  DataFolder* self = this;
  current.compare_exchange_strong(self, nullptr);
  close(_lock);
}

fs::path DataFolder::DefaultPath(std::string_view appName) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty or relative value is passed over, as it would depend on the working directory.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / appName;
  return HomeFolder() / ".local" / "share" / appName;
}

fs::path DataFolder::HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return home;
  // Without it, the account's own entry says where its home is, as for a login.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns its error number instead of setting errno, and returns 0 with a null
  // `found` when the account has no entry. The strings in `entry` point into `buffer`, which must
  // outlive their use.
  const int failure = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
  if (found && entry.pw_dir && fs::path(entry.pw_dir).is_absolute()) return entry.pw_dir;
  throw StorageError(fmt::format(
      "There is no home folder to keep the game in: HOME is not set, and the user database has no home for "
      "user {}{}. Choose a folder with --data.",
      getuid(), failure ? fmt::format(" ({})", std::strerror(failure)) : ""));
}

DataFolder* DataFolder::Current() { return current; }

void DataFolder::ConfirmBeforeWriting(const fs::path& path) {
  DataFolder* const opened = current;
  if (!opened) return;
  const fs::path target = path.lexically_normal();
  const fs::path folder = opened->_path.lexically_normal();
  // Compared part by part, so "/data/game2/a" is not taken to lie in "/data/game". The comparison
  // is of text alone and follows no symbolic links.
  const auto [inFolder, inTarget] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
  // A folder path that ends in a slash has an empty last part. For "/data/game/" and
  // "/data/game/a" the walk stops at that part, and the file still counts as inside.
  if (inFolder != folder.end() && !inFolder->empty()) return;
  if (opened->Confirm() == Standing::Replaced) {
    throw StorageError(fmt::format(
        "cannot write '{}': another folder now stands where the game's data folder was", path.string()));
  }
}

// The open descriptor keeps the inode in use, so a folder made later at the same path cannot carry
// the same pair of numbers.
void DataFolder::Remember(int descriptor) {
  struct stat opened{};
  if (fstat(descriptor, &opened) != 0) return;
  _device = opened.st_dev;
  _inode = opened.st_ino;
}

DataFolder::Standing DataFolder::Confirm() {
  if (_replaced) return Standing::Replaced;
  struct stat now{};
  if (stat(_path.c_str(), &now) == 0) {
    if (now.st_dev == _device && now.st_ino == _inode) return Standing::Kept;
    return GiveUp("another folder now stands at its path, not the one that the game opened");
  }
  // Anything else, such as a folder above it that may not be searched, lets the write itself fail.
  return errno == ENOENT ? MakeAgain() : Standing::Kept;
}

DataFolder::Standing DataFolder::MakeAgain() {
  std::error_code ignored;
  fs::create_directories(_path.parent_path(), ignored);
  // mkdir instead of create_directories, because EEXIST then tells that somebody else made a
  // folder here since Confirm looked.
  if (mkdir(_path.c_str(), 0777) != 0) {
    if (errno == EEXIST)
      return GiveUp("another folder now stands at its path, not the one that the game opened");
    Engine::Log::Error(
        fmt::format("The data folder '{}' was removed while the game ran, and it cannot be made "
                    "again: {}",
                    _path.string(), std::strerror(errno)));
    // The write that follows meets the missing folder itself, and the next Confirm tries to make
    // it again.
    return Standing::Kept;
  }
  const int made = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (made < 0) return GiveUp(std::strerror(errno));
  // Tried once, without the patience of the start. As in Lock, a file system that has no locks is
  // accepted.
  if (flock(made, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(made);
    return GiveUp("another copy of the game holds a new folder at its path");
  }
  // The new lock is held before the old descriptor is closed. Remember must follow, or the next
  // Confirm would take the folder just made for a foreign one.
  close(std::exchange(_lock, made));
  Remember(_lock);
  ++_remakes;
  // By now the lock and the numbers are those of the new folder, so a callback that saves there
  // passes Confirm.
  if (WhenMadeAgain) WhenMadeAgain();
  Engine::Log::Warning(fmt::format(
      "The data folder '{}' was removed while the game ran; it was made again, and the game saves there",
      _path.string()));
  return Standing::MadeAgain;
}

DataFolder::Standing DataFolder::GiveUp(std::string_view why) {
  // Set before the report, whose listeners may try to write: they are refused at once instead of
  // coming back here.
  _replaced = true;
  if (Engine::Application::Exists()) {
    WriteFailures::Report(WriteFailures::FOLDER_WRITES, _path, std::string(why));
  } else {
    Engine::Log::Error(fmt::format("Cannot save the game in '{}': {}", _path.string(), why));
  }
  return Standing::Replaced;
}

}  // namespace Platform

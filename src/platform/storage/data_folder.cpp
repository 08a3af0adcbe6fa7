#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/storage/durable_file.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds LOCK_RETRY{50};
// Written and removed at start, to learn that saves can be made before the player begins.
constexpr const char* WRITE_CHECK = "write_check";

// False when another holder has had the lock for all of `patience`.
bool Lock(int descriptor, std::chrono::milliseconds patience) {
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
  const int failure = errno;
  close(file);
  if (unlink(check.c_str()) != 0 || !written) return std::strerror(written ? errno : failure);
  return {};
}

}  // namespace

DataFolder::DataFolder(fs::path path, std::chrono::milliseconds patience) : _path(fs::absolute(path)) {
  std::error_code error;
  fs::create_directories(_path, error);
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
}

DataFolder::~DataFolder() { close(_lock); }

fs::path DataFolder::DefaultPath(std::string_view appName) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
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
  const int failure = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
  if (found && entry.pw_dir && fs::path(entry.pw_dir).is_absolute()) return entry.pw_dir;
  throw StorageError(fmt::format(
      "There is no home folder to keep the game in: HOME is not set, and the user database has no home for "
      "user {}{}. Choose a folder with --data.",
      getuid(), failure ? fmt::format(" ({})", std::strerror(failure)) : ""));
}

}  // namespace Platform

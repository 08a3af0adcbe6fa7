#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/storage/durable_file.h"

namespace Platform {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : _path(fs::absolute(path)) {
  std::error_code error;
  fs::create_directories(_path, error);
  if (!error) _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_lock < 0) {
    throw StorageError(fmt::format("The data folder '{}' cannot be used: {}. Choose another with --data.",
                                   _path.string(), error ? error.message() : std::strerror(errno)));
  }
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_lock);
    throw StorageError(fmt::format(
        "The game is already running on the data folder '{}'. Close it, or choose another with --data.",
        _path.string()));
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

#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / appName;
}

}  // namespace Platform

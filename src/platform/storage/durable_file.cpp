/*
 * Reads whole files, and replaces them by way of a temporary file and a rename. Both public
 * writers go through Replace, which confirms the data folder, flushes the new content, links the
 * old content under a second name if asked, renames, and flushes the folder, in that order.
 * Damaged content is either renamed by MoveAside or written out by KeepCopyAside, which number
 * their names alike.
 */
#include "platform/storage/durable_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/storage/data_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Access for the owner alone. It counts only when O_CREAT makes the file; an existing one keeps
// its mode.
constexpr mode_t PRIVATE_FILE = 0600;

// Reads errno, so nothing that may change it can stand between the failing call and this one.
[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
  throw StorageError(fmt::format("cannot {} '{}': {}", action, path.string(), std::strerror(errno)));
}

// Owns one descriptor and closes it on leaving the scope, also when Fail throws. A copy would
// close the same descriptor twice.
class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : _descriptor(open(path.c_str(), flags | O_CLOEXEC, PRIVATE_FILE)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(_descriptor);
  }

  bool IsOpen() const { return _descriptor >= 0; }
  int Descriptor() const { return _descriptor; }

 private:
  int _descriptor;
};

void WriteAndFlush(const fs::path& path, std::string_view content) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) Fail("create", path);
  while (!content.empty()) {
    // write may take only a part: if it accepts 4096 of 10000 bytes, the loop goes on with the
    // other 5904. An interrupted call is simply repeated.
    const ssize_t written = write(file.Descriptor(), content.data(), content.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) content.remove_prefix(static_cast<size_t>(written));
  }
  // Must succeed before the rename, or a power cut could leave the final name on content that
  // never reached the disk.
  if (fsync(file.Descriptor()) != 0) Fail("flush", path);
}

// A rename only survives a power cut once its folder is flushed. Not every file system can do that.
void FlushFolder(const fs::path& folder) {
  const OpenFile file(folder, O_RDONLY | O_DIRECTORY);
  if (file.IsOpen()) fsync(file.Descriptor());
}

// Symbolic links are followed before the mode is taken, so a link is judged by what it points to.
std::string_view KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

[[noreturn]] void FailNotRegular(const fs::path& path, mode_t mode) {
  throw StorageError(fmt::format("cannot read '{}': it is {}", path.string(), KindOf(mode)));
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  // Only a missing file gives nullopt; an empty one gives an empty string.
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
  if (!file.IsOpen()) Fail("open", path);
  struct stat status{};
  // Asks the open descriptor, not the path, so the file examined is the one that is read.
  if (fstat(file.Descriptor(), &status) != 0) Fail("examine", path);
  if (!S_ISREG(status.st_mode)) FailNotRegular(path, status.st_mode);

  std::string content;
  std::array<char, 16384> chunk;
  // Zero means the end of the file. An interrupted read gives -1 and goes round again without
  // adding anything.
  while (const ssize_t count = read(file.Descriptor(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) content.append(chunk.data(), static_cast<size_t>(count));
  }
  return content;
}

namespace {

// A crash at any moment leaves the previous name on the old content or on the one before.
void LinkPrevious(const fs::path& path) {
  const fs::path previous = path.string() + ".previous";
  const fs::path staged = previous.string() + ".tmp";
  // link does not overwrite, so a staged name left by a crash would make it fail.
  unlink(staged.c_str());
  // The link is made under the staged name because rename can replace the older previous file in
  // one step. A failure, as on the first write when there is no old file, does not stop the save.
  if (link(path.c_str(), staged.c_str()) == 0 && rename(staged.c_str(), previous.c_str()) != 0)
    unlink(staged.c_str());
}

void Replace(const fs::path& path, std::string_view content, bool keepPrevious) {
  DataFolder::ConfirmBeforeWriting(path);
  // In the same folder as the target, since rename cannot cross file systems.
  const fs::path temporary = path.string() + ".tmp";
  try {
    WriteAndFlush(temporary, content);
    // Has to come before the rename; after it, the path names the new content and the old would be
    // lost.
    if (keepPrevious) LinkPrevious(path);
    if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const StorageError&) {
    // The exception already carries its message, so unlink may change errno here.
    unlink(temporary.c_str());
    throw;
  }
  FlushFolder(path.parent_path());
}

}  // namespace

void WriteFileDurably(const fs::path& path, std::string_view content) { Replace(path, content, false); }

void WriteFileKeepingPrevious(const fs::path& path, std::string_view content) {
  Replace(path, content, true);
}

void RequireRegularOrAbsent(const fs::path& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    Fail("examine", path);
  }
  if (!S_ISREG(status.st_mode)) FailNotRegular(path, status.st_mode);
}

fs::path MoveAside(const fs::path& path) {
  DataFolder::ConfirmBeforeWriting(path);
  fs::path target = path.string() + ".unreadable";
  std::error_code ignored;
  // symlink_status does not follow links, so even a dangling link counts as taken. The names run
  // "a.unreadable", "a.unreadable2", "a.unreadable3".
  for (int number = 2; fs::symlink_status(target, ignored).type() != fs::file_type::not_found; ++number) {
    target = fmt::format("{}.unreadable{}", path.string(), number);
  }
  if (rename(path.c_str(), target.c_str()) != 0) Fail("move aside", path);
  return target;
}

fs::path KeepCopyAside(const fs::path& path, std::string_view content) {
  fs::path target = path.string() + ".unreadable";
  std::error_code ignored;
  for (int number = 2; fs::symlink_status(target, ignored).type() != fs::file_type::not_found; ++number) {
    // The type is checked first because ReadWholeFile throws for a folder or a pipe, and such a
    // name is only to be skipped.
    if (fs::is_regular_file(target, ignored) && ReadWholeFile(target) == content) return target;
    target = fmt::format("{}.unreadable{}", path.string(), number);
  }
  WriteFileDurably(target, content);
  return target;
}

bool IsPlainFileName(std::string_view name) {
  // The length is given because a view built from the pointer alone would end before the zero
  // byte.
  constexpr std::string_view SEPARATORS("/\\\0", 3);
  // Two dots are refused anywhere in the name, so "a..b" fails as well as "..".
  return name.find_first_of(SEPARATORS) == name.npos && name.find("..") == name.npos;
}

}  // namespace Platform

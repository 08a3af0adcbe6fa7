#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// A file or folder could not be read or written; the message names it and says why.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole content of a file, or nothing when there is no such file. Throws StorageError, also at once for
// anything that is not a regular file: a folder, a named pipe, a device.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Throws StorageError when something other than a regular file stands at the path.
void RequireRegularOrAbsent(const std::filesystem::path& path);

// Replaces a file so that a crash or a full disk at any moment leaves either the old content or the new:
// the bytes go to "<name>.tmp", are flushed to disk and then renamed. In the game's data folder, the folder
// is confirmed first (DataFolder::Confirm). Throws StorageError.
void WriteFileDurably(const std::filesystem::path& path, std::string_view content);

// As WriteFileDurably, and the content that is replaced stays as "<name>.previous": the old file takes a
// second name instead of being copied. Where the file system has no second names there is no previous
// content.
void WriteFileKeepingPrevious(const std::filesystem::path& path, std::string_view content);

// Renames a damaged file to "<name>.unreadable" (numbered when that is taken) and returns the new path, so
// that nothing overwrites what may still be rescued by hand. Throws StorageError.
std::filesystem::path MoveAside(const std::filesystem::path& path);

// Writes bytes that could not be read to "<name>.unreadable", numbered when that holds other bytes, and
// returns its path; bytes that are already kept there are not written again. Throws StorageError.
std::filesystem::path KeepCopyAside(const std::filesystem::path& path, std::string_view content);

// False for a text that could lead out of a folder when used as a file name.
bool IsPlainFileName(std::string_view name);

}  // namespace Platform

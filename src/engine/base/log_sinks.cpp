/*
 * Writes log lines to the terminal and to a file that is rotated by size. Both sinks put a prefix
 * for the level before the line and pass it through ConvertColorTags, which turns colour tags into
 * terminal codes or drops them. A file that cannot be opened leaves FileLog without one, and its
 * lines are then dropped.
 */
#include "engine/base/log_sinks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr std::string_view OPENING_TAG = "<color=";
constexpr std::string_view CLOSING_TAG = "</color>";

// An unknown name gives no code, so its tag vanishes and the text keeps its colour.
std::string_view TerminalColor(std::string_view name) {
  if (name == "red") return "\033[31m";
  if (name == "green") return "\033[32m";
  if (name == "yellow") return "\033[33m";
  if (name == "cyan") return "\033[36m";
  return "";
}

std::string ConvertColorTags(std::string_view line, bool toTerminalColors) {
  std::string converted;
  for (;;) {
    const size_t begin = line.find(OPENING_TAG);
    const size_t end = line.find('>', begin);
    // Without an opening tag, begin is npos and so is end, so this one test also covers a tag that
    // is never closed, which stays in the text as it is.
    if (end == std::string_view::npos) break;
    const size_t name = begin + OPENING_TAG.size();
    converted += line.substr(0, begin);
    if (toTerminalColors) converted += TerminalColor(line.substr(name, end - name));
    line.remove_prefix(end + 1);
  }
  converted += line;
  return Text::Replace(converted, CLOSING_TAG, toTerminalColors ? "\033[0m" : "");
}

std::string_view Prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

// Null, as said on the terminal, when the file cannot be opened or is no regular file. A named pipe must
// not make the game wait for a reader.
std::FILE* OpenLogFile(const std::filesystem::path& path, int flags) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | flags, 0644);
  std::string reason = descriptor < 0 ? std::strerror(errno) : "it is not a regular file";
  struct stat status{};
  // Asks about the opened descriptor and not the path, which could name another file by now.
  if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    // On success the stream owns the descriptor; otherwise it is closed below.
    if (std::FILE* file = fdopen(descriptor, (flags & O_APPEND) != 0 ? "a" : "w")) return file;
    reason = std::strerror(errno);
  }
  if (descriptor >= 0) close(descriptor);
  // Goes straight to stderr: a line through Log would come back to this FileLog's Write while
  // _file is not yet set.
  std::fputs(fmt::format("warning: the log '{}' cannot be written: {}\n", path.string(), reason).c_str(),
             stderr);
  return nullptr;
}

}  // namespace

std::string WithoutColorTags(std::string_view line) { return ConvertColorTags(line, false); }

void TerminalLog::Write(LogLevel level, std::string_view line) {
  // Relies on LogLevel being declared from least to most severe.
  if (level < _least) return;
  const std::string text =
      fmt::format("{}{}\n", Prefix(level), ConvertColorTags(line, isatty(STDERR_FILENO)));
  std::fputs(text.c_str(), stderr);
}

FileLog::FileLog(std::filesystem::path path, long maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes), _file(OpenLogFile(_path, O_APPEND)) {}

FileLog::~FileLog() {
  if (_file) std::fclose(_file);
}

void FileLog::Write(LogLevel level, std::string_view line) {
  // The size is checked before writing, so the file can pass the limit by one line, which is
  // itself cut to _maxBytes below.
  if (_file && std::ftell(_file) >= _maxBytes) Rotate();
  if (!_file) return;
  const std::string text = fmt::format("{}{}\n", Prefix(level), WithoutColorTags(line.substr(0, _maxBytes)));
  std::fputs(text.c_str(), _file);
  // Hands the line to the system at once, so it survives a crash of the game right after.
  std::fflush(_file);
}

void FileLog::Reopen() {
  if (_file) std::fclose(_file);
  _file = std::fopen(_path.c_str(), "a");
}

void FileLog::Rotate() {
  // Another file at the path, such as in a folder that was put in place of this one, is not this log's.
  struct stat written{};
  struct stat named{};
  // Device and inode together identify a file. On a mismatch the log goes on in the file it has,
  // past the limit, and tries again at the next line.
  if (fstat(fileno(_file), &written) != 0 || stat(_path.c_str(), &named) != 0 ||
      written.st_dev != named.st_dev || written.st_ino != named.st_ino)
    return;
  std::fclose(_file);
  std::error_code ignored;
  std::filesystem::rename(_path, _path.string() + ".1", ignored);
  // If the rename failed, the old file is still at the path and is emptied here, so the limit
  // holds anyway.
  _file = OpenLogFile(_path, O_TRUNC);
}

}  // namespace Engine

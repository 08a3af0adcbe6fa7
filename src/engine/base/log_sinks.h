#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/base/log.h"

namespace Engine {

// The line without its <color=...> and </color> tags.
std::string WithoutColorTags(std::string_view line);

// Writes lines of at least a level to standard error: in colour on a terminal, else plain.
class TerminalLog final : public LogSink {
 public:
  explicit TerminalLog(LogLevel least = LogLevel::Info) : _least(least) {}

 private:
  void Write(LogLevel level, std::string_view line) override;

  LogLevel _least;
};

// Appends plain lines to a file. At `maxBytes` the file becomes "<name>.1", replacing the one before, unless
// the path no longer names the file written.
class FileLog final : public LogSink {
 public:
  explicit FileLog(std::filesystem::path path, long maxBytes = 512 * 1024);
  ~FileLog() override;

  // Goes on in the file that now has the path, as when its folder was made again.
  void Reopen();

 private:
  void Write(LogLevel level, std::string_view line) override;
  void Rotate();

  std::filesystem::path _path;
  long _maxBytes;
  std::FILE* _file;
};

}  // namespace Engine

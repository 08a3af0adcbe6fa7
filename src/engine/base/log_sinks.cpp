#include "engine/base/log_sinks.h"

#include <unistd.h>

#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr std::string_view OPENING_TAG = "<color=";
constexpr std::string_view CLOSING_TAG = "</color>";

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

}  // namespace

std::string WithoutColorTags(std::string_view line) { return ConvertColorTags(line, false); }

void TerminalLog::Write(LogLevel level, std::string_view line) {
  if (level < _least) return;
  const std::string text =
      fmt::format("{}{}\n", Prefix(level), ConvertColorTags(line, isatty(STDERR_FILENO)));
  std::fputs(text.c_str(), stderr);
}

FileLog::FileLog(std::filesystem::path path, long maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes), _file(std::fopen(_path.c_str(), "a")) {}

FileLog::~FileLog() {
  if (_file) std::fclose(_file);
}

void FileLog::Write(LogLevel level, std::string_view line) {
  if (_file && std::ftell(_file) >= _maxBytes) Rotate();
  if (!_file) return;
  const std::string text = fmt::format("{}{}\n", Prefix(level), WithoutColorTags(line.substr(0, _maxBytes)));
  std::fputs(text.c_str(), _file);
  std::fflush(_file);
}

void FileLog::Rotate() {
  std::fclose(_file);
  std::error_code ignored;
  std::filesystem::rename(_path, _path.string() + ".1", ignored);
  _file = std::fopen(_path.c_str(), "w");
}

}  // namespace Engine

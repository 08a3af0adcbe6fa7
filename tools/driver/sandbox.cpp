/*
 * Gives a play a folder of its own that goes when its owner does, and a record of the log sorted
 * by level.
 */
#include "tools/driver/sandbox.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/log_sinks.h"
#include "engine/base/text.h"

namespace Tools {
using namespace Engine;

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zund-XXXXXX";
  // mkdtemp writes the name that it chose over the X's in this same buffer, so the pattern is the
  // real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder like " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code to fill, a failed removal is dropped and does not throw out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
  std::filesystem::create_directories((_path / file).parent_path());
  std::ofstream(_path / file, std::ios::binary) << text;
}

int LogRecorder::TakeErrors(std::string_view piece) {
  // Only Errors shrinks; the same lines stay in Lines, where Contains still finds them.
  return static_cast<int>(
      std::erase_if(Errors, [piece](const std::string& line) { return Text::Contains(line, piece); }));
}

bool LogRecorder::Contains(std::string_view piece) const {
  return std::ranges::any_of(Lines, [piece](const std::string& line) { return Text::Contains(line, piece); });
}

void LogRecorder::Write(LogLevel level, std::string_view line) {
  Lines.push_back(WithoutColorTags(line));
  if (level == LogLevel::Warning) Warnings.push_back(Lines.back());
  if (level == LogLevel::Error) Errors.push_back(Lines.back());
}

}  // namespace Tools

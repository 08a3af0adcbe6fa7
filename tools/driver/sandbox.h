#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.h"

// What a repeatable play needs around it.
namespace Tools {

// Noon UTC on Monday 2 March 2026.
inline constexpr double SIMULATED_START = 1772452800;
inline constexpr double FRAME_SECONDS = 1.0 / 30;

// An empty folder that is removed with all that it then holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }
  // Makes the folders that it needs.
  void Write(const std::filesystem::path& file, std::string_view text) const;

 private:
  std::filesystem::path _path;
};

// Keeps what is logged, without colour tags.
class LogRecorder final : public Engine::LogSink {
 public:
  // Removes the errors that contain `piece`, and says how many there were.
  int TakeErrors(std::string_view piece);
  // Whether any line of any level contains `piece`.
  bool Contains(std::string_view piece) const;

  std::vector<std::string> Lines;
  std::vector<std::string> Warnings;
  std::vector<std::string> Errors;

 private:
  void Write(Engine::LogLevel level, std::string_view line) override;
};

}  // namespace Tools

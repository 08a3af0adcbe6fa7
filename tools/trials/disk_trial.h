#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tools {

struct DiskReport {
  // Why the trial could not run, such as a machine that lets no one mount a file system; empty when it ran.
  std::string Skipped;
  std::vector<std::string> Failures;
  int Checks = 0;
};

// Plays on a data folder of its own small file system, fills that, makes it read-only, and starts and quits
// the real game on it. The player must be told each time, in the game or before it starts, and the last save
// that was finished must stay on disk as it was. Pictures of the notice go to `shots`, when given.
DiskReport RunDiskTrial(const std::filesystem::path& shots = {});

}  // namespace Tools

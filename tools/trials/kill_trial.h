#pragma once

#include <string>
#include <vector>

namespace Tools {

struct KillReport {
  std::vector<std::string> Failures;
  // Kills that came after a save had begun its file and before that had replaced the old one.
  int InsideASave = 0;
  int AfterASave = 0;
};

// Starts the real game again and again on one data folder and kills it outright: while it loads or plays,
// or within moments of the start of a save. Each launch must find the last save that was finished.
KillReport RunKillTrial(int kills, uint64_t seed);

// Kills the real game outright and at once starts it again on the same folder, while the killed copy may
// still hold the folder's lock. Each launch must start and read its save; gives the ones that did not.
std::vector<std::string> RunRelaunchTrial(int relaunches, uint64_t seed);

}  // namespace Tools

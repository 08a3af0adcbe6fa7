// The long forms of the trials that maltreat the game: by killing it, and by spoiling what it reads.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/commands/soak.h"
#include "tools/trials/disk_trial.h"
#include "tools/trials/kill_trial.h"
#include "tools/trials/rubbish_trial.h"

namespace Tools {
namespace {

// Shared ending of the trials below: prints the failures one to a line and turns them into the
// exit code, 0 only for an empty list.
int Verdict(const std::vector<std::string>& failures) {
  for (const std::string& failure : failures) fmt::print("FAILED: {}\n", failure);
  return failures.empty() ? 0 : 1;
}

}  // namespace

// Runs two trials in a row with the same seed, one that kills the game around its saves and one
// that launches it straight after a kill. Their failures are joined, so either can fail the
// command.
int SoakKill(int argc, char** argv) {
  int kills = 200;
  uint64_t seed = 1;
  CLI::App parser("Kills the real game again and again, often inside a save.", "./dev soak kill");
  parser.add_option("--kills", kills, "How often");
  parser.add_option("--seed", seed, "The seed of the moments");
  CLI11_PARSE(parser, argc, argv);

  KillReport report = RunKillTrial(kills, seed);
  fmt::print("{} kills came inside a save and {} after one\n", report.InsideASave, report.AfterASave);
  // Half as many relaunches as kills, rounded down: 200 kills give 100, and a single kill gives
  // none.
  const int relaunches = kills / 2;
  const std::vector<std::string> refused = RunRelaunchTrial(relaunches, seed);
  fmt::print("{} of {} launches straight after a kill did not start\n", refused.size(), relaunches);
  report.Failures.insert(report.Failures.end(), refused.begin(), refused.end());
  return Verdict(report.Failures);
}

// Cases are numbered, so a single one can be run again alone: --first 40 --cases 1 asks for just
// case 40.
int SoakRubbish(int argc, char** argv) {
  int first = 0;
  int count = 1000;
  CLI::App parser("Starts the game on spoilt files, texts and tables.", "./dev soak rubbish");
  parser.add_option("--first", first, "The number of the first case");
  parser.add_option("--cases", count, "How many cases");
  CLI11_PARSE(parser, argc, argv);

  const std::vector<std::string> failures = RunRubbishTrial(first, count);
  fmt::print("{} of {} cases failed\n", failures.size(), count);
  return Verdict(failures);
}

// Without --shots the folder's name stays empty and is passed on as it is.
int SoakDisk(int argc, char** argv) {
  std::string shots;
  CLI::App parser(
      "Plays on a small file system that fills up and turns read-only, and removes and replaces the folder "
      "under the game.",
      "./dev soak disk");
  parser.add_option("--shots", shots, "A folder for pictures of the notice")->option_text("DIR");
  CLI11_PARSE(parser, argc, argv);

  const DiskReport report = RunDiskTrial(shots);
  // A skipped trial prints its reason in place of the count of checks. It still exits with 0 if it
  // has no failures, so a caller that must know whether the checks ran has to read the output.
  if (!report.Skipped.empty()) fmt::print("skipped: {}\n", report.Skipped);
  if (report.Skipped.empty()) fmt::print("{} of {} checks failed\n", report.Failures.size(), report.Checks);
  return Verdict(report.Failures);
}

}  // namespace Tools

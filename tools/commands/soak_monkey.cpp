// Sets monkeys on the game, each in a process of its own, so that a crash ends only its own run.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "tools/commands/soak.h"
#include "tools/monkey/monkey.h"

namespace Tools {
namespace {

// Picked by the seed modulo 3, so consecutive seeds take turns: seed 1 starts mid-game, 2 late and
// 3 fresh. Reordering the list changes what an old seed replays.
constexpr MonkeyStart STARTS[] = {MonkeyStart::Fresh, MonkeyStart::MidGame, MonkeyStart::Late};

struct Plan {
  uint64_t FirstSeed = 1;
  int Runs = 100;
  int Actions = 2000;
  // hardware_concurrency may return 0 when the number is unknown; at least one job is needed for
  // the loop in SoakMonkey to make progress.
  unsigned Jobs = std::max(1u, std::thread::hardware_concurrency());
  std::filesystem::path Folder = std::filesystem::temp_directory_path() / "zund-monkey";

  // One script for each seed, such as 7.play, so runs going on at the same time do not write to
  // the same file.
  std::filesystem::path ScriptOf(uint64_t seed) const { return Folder / fmt::format("{}.play", seed); }
};

// The body of a child process; its result becomes that process's exit code.
int RunMonkey(const Plan& plan, uint64_t seed) {
  Session session({.Seed = seed});
  Monkey monkey(session, plan.ScriptOf(seed));
  try {
    monkey.Abuse(STARTS[seed % std::size(STARTS)], plan.Actions);
    // Part of the trial: progress that the abuse has left unable to start again fails the run
    // here.
    session.Run("relaunch");
  } catch (const ScriptError& error) {
    fmt::print("Seed {}: {}\n", seed, error.what());
    return 1;
  }
  fmt::print("Seed {}: {} actions, on {} controls\n", seed, plan.Actions, monkey.Touched().size());
  return 0;
}

pid_t StartRun(const Plan& plan, uint64_t seed) {
  // A forked child inherits a copy of the output buffer, so text still waiting in it would be
  // printed twice.
  std::fflush(stdout);
  const pid_t process = fork();
  if (process < 0) throw std::runtime_error("Cannot start a process");
  // The child ends here and must not return, or it would carry on with the parent's loop and start
  // runs of its own. std::exit also flushes what RunMonkey printed.
  if (process == 0) std::exit(RunMonkey(plan, seed));
  return process;
}

// Whether the next run to end has passed.
bool AwaitRun(const Plan& plan, std::map<pid_t, uint64_t>& running) {
  int status = 0;
  // wait gives the process that ended, or -1 on failure. Neither -1 nor an unknown process is in
  // the map, so extract comes back empty and the next line throws.
  const auto ended = running.extract(wait(&status));
  if (!ended) throw std::runtime_error("Lost track of a run");
  // The raw status is non-zero both for a failing exit code and for death by a signal, so a crash
  // counts as a failure as well.
  if (status != 0)
    fmt::print("FAILED: ./dev drive --seed {} {}\n", ended.mapped(), plan.ScriptOf(ended.mapped()).string());
  return status == 0;
}

}  // namespace

int SoakMonkey(int argc, char** argv) {
  Plan plan;
  CLI::App parser("Abuses the game at random, from fresh, mid-game and late progress in turn.",
                  "./dev soak monkey");
  parser.add_option("--seed", plan.FirstSeed, "The first run's seed");
  parser.add_option("--runs", plan.Runs, "How many runs")->check(CLI::PositiveNumber);
  parser.add_option("--actions", plan.Actions, "The length of each")->check(CLI::PositiveNumber);
  parser.add_option("--jobs", plan.Jobs, "How many at once")->check(CLI::PositiveNumber);
  parser.add_option("--scripts", plan.Folder, "Where the scripts that replay them go");
  CLI11_PARSE(parser, argc, argv);
  std::filesystem::create_directories(plan.Folder);

  std::map<pid_t, uint64_t> running;
  int passed = 0;
  for (int run = 0; run < plan.Runs; ++run) {
    // With all places taken, one run has to end before the next starts. AwaitRun also frees its
    // place in the map, and its true adds 1 to the count.
    if (running.size() == plan.Jobs) passed += AwaitRun(plan, running);
    running[StartRun(plan, plan.FirstSeed + run)] = plan.FirstSeed + run;
  }
  while (!running.empty()) passed += AwaitRun(plan, running);
  fmt::print("{} of {} runs passed, with {} actions\n", passed, plan.Runs, passed * plan.Actions);
  return passed == plan.Runs ? 0 : 1;
}

}  // namespace Tools

/*
 * Hands `soak` over to one of several long trials, chosen by name from a table. The trial gets the
 * command line from its own name on, so it parses its options as if it were a command itself.
 */
#include "tools/commands/soak.h"

#include <fmt/core.h>

#include <string_view>

#include "tools/commands/command.h"

namespace Tools {
namespace {

struct Trial {
  std::string_view Name;
  std::string_view Summary;
  CommandMain Run;
};

// Both the lookup and the printed list read this table, so a new trial needs just a row here and
// its declaration in soak.h.
constexpr Trial TRIALS[] = {
    {"play", "a test player goes from an empty data folder to the end of the campaign", SoakPlay},
    {"kill", "the real game is killed outright, often inside a save", SoakKill},
    {"rubbish", "the game is started on spoilt files, texts and tables", SoakRubbish},
    {"disk",
     "the data folder's own small file system fills up and turns read-only; the folder is removed and "
     "replaced",
     SoakDisk},
    {"monkey", "200,000 random touches, absences, clock changes and relaunches", SoakMonkey},
};

int Soak(int argc, char** argv) {
  const std::string_view name = argc > 1 ? argv[1] : "--help";
  for (const Trial& trial : TRIALS) {
    if (trial.Name == name) return trial.Run(argc - 1, argv + 1);
  }
  fmt::print("Usage: ./dev soak [NAME [OPTIONS]]\nWithout a name, all of these are run:\n");
  for (const Trial& trial : TRIALS) fmt::print("  {:8} {}\n", trial.Name, trial.Summary);
  // Asking for help succeeds, while a name that matches no trial gives 2, apart from the 1 of a
  // failed trial.
  return name == "--help" ? 0 : 2;
}

}  // namespace

REGISTER_COMMAND("soak", Soak);

}  // namespace Tools

/*
 * Looks up the first argument among the registered commands and runs the match, with that name as
 * its argv[0].
 */
#include <fmt/core.h>

#include <map>

#include "tools/commands/command.h"

namespace Tools {
namespace {

// A local static is built on first use, so registrations made by static initialisers of other
// source files, whose order is unspecified, find a finished map.
std::map<std::string_view, CommandMain>& Commands() {
  static std::map<std::string_view, CommandMain> commands;
  return commands;
}

}  // namespace

// The first registration of a name wins; a second one changes nothing and gives false. The map
// keeps a view of the name, so its text must outlive the map, as a literal does.
bool AddCommand(std::string_view name, CommandMain run) { return Commands().emplace(name, run).second; }

}  // namespace Tools

int main(int argc, char** argv) {
  const auto command = Tools::Commands().find(argc > 1 ? argv[1] : "");
  if (command == Tools::Commands().end()) {
    fmt::print(stderr, "Unknown command; `./dev help` lists them.\n");
    return 2;
  }
  try {
    return command->second(argc - 1, argv + 1);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

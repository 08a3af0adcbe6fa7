#pragma once

#include <string_view>

namespace Tools {

// Gets the command line from the command's own name on, and gives the exit code.
using CommandMain = int (*)(int argc, char** argv);

bool AddCommand(std::string_view name, CommandMain run);

}  // namespace Tools

// Makes `./dev <name> ...` run the function.
#define REGISTER_COMMAND(name, function) \
  [[maybe_unused]] static const bool registered##function = ::Tools::AddCommand(name, &function)

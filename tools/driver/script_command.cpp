/*
 * Holds the list of script commands, sorted by name, and reads the words that a command is run
 * with, throwing ScriptError for a missing or malformed one.
 */
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

// Built on first use, so the static registrations of other files can add to it in whatever order
// they run.
std::vector<ScriptCommand>& Commands() {
  static std::vector<ScriptCommand> commands;
  return commands;
}

}  // namespace

const std::string& Arguments::Word(int index) const {
  if (index >= Count()) throw ScriptError(fmt::format("argument {} is missing", index + 1));
  return _words[index];
}

std::string Arguments::Rest(int index) const {
  // The min keeps the start within the words, so an index past the end gives an empty text.
  return Text::Join({_words.begin() + std::min(index, Count()), _words.end()}, " ");
}

bool Arguments::IsNumber(int index) const { return index < Count() && Text::ToDouble(_words[index]); }

double Arguments::Number(int index) const {
  const std::optional<double> number = Text::ToDouble(Word(index));
  if (!number) throw ScriptError(fmt::format("'{}' is not a number", Word(index)));
  return *number;
}

bool AddScriptCommand(const ScriptCommand& command) {
  Commands().insert(std::ranges::upper_bound(Commands(), command.Name, {}, &ScriptCommand::Name), command);
  return true;
}

const std::vector<ScriptCommand>& ScriptCommands() { return Commands(); }

}  // namespace Tools

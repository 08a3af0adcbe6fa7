#pragma once

#include <string>
#include <vector>

#include "tools/driver/session.h"

namespace Tools {

// The words after a command's name; "double quotes" keep blanks in a word. A missing or malformed one
// throws ScriptError.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

  int Count() const { return static_cast<int>(_words.size()); }
  const std::string& Word(int index) const;
  // The words from `index` on, joined by blanks.
  std::string Rest(int index) const;
  bool IsNumber(int index) const;
  double Number(int index) const;
  double NumberOr(int index, double fallback) const { return index < Count() ? Number(index) : fallback; }

 private:
  std::vector<std::string> _words;
};

struct ScriptCommand {
  // One or more words: "tap", "expect text". The longest name that fits a line is taken.
  std::string_view Name;
  // "PATH [SECONDS]: what it does"
  std::string_view Help;
  void (*Run)(Session& session, const Arguments& arguments);
};

bool AddScriptCommand(const ScriptCommand& command);
const std::vector<ScriptCommand>& ScriptCommands();

// Has every launch of every session call `prepare` before its first frame.
bool AddLaunchHook(void (*prepare)(Session& session));

}  // namespace Tools

#define REGISTER_SCRIPT_COMMAND(name, help, function) \
  [[maybe_unused]] static const bool registered##function = ::Tools::AddScriptCommand({name, help, &function})
#define REGISTER_LAUNCH_HOOK(function) \
  [[maybe_unused]] static const bool registered##function = ::Tools::AddLaunchHook(&function)

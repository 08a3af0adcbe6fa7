/*
 * Turns command-line options into a SessionOptions, plays one script in a Session, from a file or
 * from standard input, and quits. The exit code reflects the errors that the session logged, so a
 * script that runs to its end can still fail.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/log_sinks.h"
#include "tools/commands/command.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

std::string CommandList() {
  std::string list = "Commands of a script:";
  for (const ScriptCommand& command : ScriptCommands())
    list += fmt::format("\n  {} {}", command.Name, command.Help);
  return list;
}

int Drive(int argc, char** argv) {
  SessionOptions options;
  std::string script;
  // A pair, because the parser can split text such as 540x960 into two numbers; it starts from the
  // default screen size and is copied back after parsing, so leaving out --size changes nothing.
  std::pair<float, float> size(options.ScreenSize.x, options.ScreenSize.y);
  bool verbose = false;
  CLI::App parser("Plays the game by a script, with no display and on a fixed step.", "./dev drive");
  parser.add_option("script", script, "The script, or - for standard input")->required();
  parser.add_option("--data", options.DataFolder, "The data folder; a fresh temporary one by default");
  parser.add_option("--shots", options.ShotsFolder, "Where pictures go");
  parser.add_option("--seed", options.Seed, "The seed of all chance");
  parser.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::PositiveNumber);
  parser.add_option("--notch", options.Notch, "Pixels lost to a notch at the top");
  parser.add_option("--progress", options.ProgressFile, "A progress file to start from")
      ->check(CLI::ExistingFile);
  parser.add_flag("--developer", options.DeveloperBuild, "Play as a developer's build");
  parser.add_flag("--verbose", verbose, "Show every log line, not only warnings and errors");
  parser.footer(CommandList());
  // Returns from Drive at once on --help or a bad option, before a session exists.
  CLI11_PARSE(parser, argc, argv);
  options.ScreenSize = {size.first, size.second};

  const TerminalLog log(verbose ? LogLevel::Info : LogLevel::Warning);
  Session session(options);
  if (script == "-") {
    session.Run(std::string(std::istreambuf_iterator<char>(std::cin), {}), "-");
  } else {
    session.RunFile(script);
  }
  // Quitting comes before the errors are looked at, so one logged on the way out fails the run
  // too.
  session.Quit();
  return session.Logged.Errors.empty() ? 0 : 1;
}

}  // namespace

REGISTER_COMMAND("drive", Drive);

}  // namespace Tools

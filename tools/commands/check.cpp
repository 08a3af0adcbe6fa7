/*
 * Starts the application on a throwaway data folder, runs the content check and prints what it
 * found; the exit code is 0 only if nothing was.
 */
#include "app/launch.h"
#include "engine/assets/content_check.h"
#include "tools/commands/command.h"
#include "tools/driver/sandbox.h"

namespace Tools {
namespace {

using namespace Engine;

int CheckContent(int, char**) {
  const TemporaryFolder data;
  // Stands before the application so that errors logged while it starts are counted as problems
  // too.
  LogRecorder logged;
  LaunchOptions options = Zund::ShippedOptions();
  options.DataFolder = data.Path();
  options.SimulatedClock = SIMULATED_START;
  Application application(options);

  Problems problems = ContentCheck::Run();
  for (const std::string& error : logged.Errors) problems.Add(error);
  for (const std::string& line : problems.Lines()) fmt::print("{}\n", line);
  fmt::print("The content has {} problem(s).\n", problems.Lines().size());
  return problems.Lines().empty() ? 0 : 1;
}

}  // namespace

REGISTER_COMMAND("check", CheckContent);

}  // namespace Tools

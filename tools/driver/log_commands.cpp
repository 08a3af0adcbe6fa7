/*
 * Lets a script name errors that are to be overlooked. Each text becomes a key in the session's
 * memory, and a listener on the Layout phase takes the errors that contain it out of the log's
 * list.
 */
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

void TakeExcusedErrors(Session& session) {
  LaunchOwner().Listen(Application::Current().On(FramePhase::Layout), [&session] {
    if (session.Logged.Errors.empty()) return;
    for (const auto& [key, value] : session.Memory) {
      if (key.starts_with(Session::EXCUSED)) session.Logged.TakeErrors(key.substr(Session::EXCUSED.size()));
    }
  });
}

void Excuse(Session& session, const Arguments& arguments) {
  session.Memory[std::string(Session::EXCUSED) + arguments.Rest(0)] = true;
}

}  // namespace

REGISTER_LAUNCH_HOOK(TakeExcusedErrors);
REGISTER_SCRIPT_COMMAND(
    "excuse", "TEXT: from now on a logged error, or missing text or sound, that contains it fails nothing",
    Excuse);

}  // namespace Tools

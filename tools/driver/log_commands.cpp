#include "tools/driver/script_command.h"

namespace Tools {
namespace {

constexpr std::string_view EXCUSED = "excused: ";

void TakeExcusedErrors(Session& session) {
  LaunchOwner().Listen(Application::Current().On(FramePhase::Layout), [&session] {
    if (session.Logged.Errors.empty()) return;
    for (const auto& [key, value] : session.Memory) {
      if (key.starts_with(EXCUSED)) session.Logged.TakeErrors(key.substr(EXCUSED.size()));
    }
  });
}

void Excuse(Session& session, const Arguments& arguments) {
  session.Memory[std::string(EXCUSED) + arguments.Rest(0)] = true;
}

}  // namespace

REGISTER_LAUNCH_HOOK(TakeExcusedErrors);
REGISTER_SCRIPT_COMMAND("excuse", "TEXT: from now on a logged error that contains it fails nothing", Excuse);

}  // namespace Tools

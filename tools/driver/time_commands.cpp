// The script commands for time, launches and other scripts.

#include "engine/scene/scenes.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

constexpr double DEFAULT_SCENE_PATIENCE = 30;

void WaitFor(Session& session, const Arguments& arguments) { session.Wait(arguments.Number(0)); }

void GoAway(Session& session, const Arguments& arguments) { session.Away(arguments.Number(0)); }

void Relaunch(Session& session, const Arguments& arguments) {
  // After Quit no application is left, so Away only moves the session's clock, and the Step then
  // launches the game at that later time.
  session.Quit();
  session.Away(arguments.NumberOr(0, 0));
  session.Step();
}

void KillAndLaunch(Session& session, const Arguments& arguments) {
  // With the application gone, the Quit inside Relaunch has nothing to tell and leaves the clock
  // as Kill set it.
  session.Kill();
  Relaunch(session, arguments);
}

void ShiftClock(Session& session, const Arguments& arguments) {
  // A running game has its own clock shifted, with no pause or resume. Between launches the
  // session's clock moves instead, and the next launch starts from it.
  if (session.IsLaunched()) return Application::Current().ShiftWallClock(arguments.Number(0));
  session.Away(arguments.Number(0));
}

void UntilScene(Session& session, const Arguments& arguments) {
  const auto arrived = [&] { return Scenes::ActiveName() == arguments.Word(0); };
  // A scene that is already active passes without playing a frame, unless the game has yet to be
  // launched.
  if (!session.WaitUntil(arrived, arguments.NumberOr(1, DEFAULT_SCENE_PATIENCE))) {
    throw ScriptError(fmt::format("the active scene is still '{}'", Scenes::ActiveName()));
  }
}

void Include(Session& session, const Arguments& arguments) {
  // The path is taken from the folder of the script that includes it, not from the working folder.
  session.RunFile(session.ResolvePath(arguments.Word(0)));
}

}  // namespace

REGISTER_SCRIPT_COMMAND("wait", "SECONDS: plays on", WaitFor);
REGISTER_SCRIPT_COMMAND("away", "SECONDS: goes to the background and comes back", GoAway);
REGISTER_SCRIPT_COMMAND("relaunch", "[SECONDS]: quits, and launches again that much later", Relaunch);
REGISTER_SCRIPT_COMMAND("kill", "[SECONDS]: the same without the quit, so nothing more is saved",
                        KillAndLaunch);
REGISTER_SCRIPT_COMMAND("clock", "SECONDS: sets the device's clock forward, or back", ShiftClock);
REGISTER_SCRIPT_COMMAND("until scene", "NAME [SECONDS]: plays until that scene is the active one",
                        UntilScene);
REGISTER_SCRIPT_COMMAND("include", "FILE: runs another script", Include);

}  // namespace Tools

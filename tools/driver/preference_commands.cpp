/*
 * Sets a whole-number preference of the device, after launching the game if it is not yet
 * launched; a fraction is rounded.
 */
#include "platform/storage/preferences.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

void SetPreference(Session& session, const Arguments& arguments) {
  if (!session.IsLaunched()) session.Launch();
  Platform::Preferences::SetInt(arguments.Word(0), RoundToInt(arguments.Number(1)));
}

}  // namespace

REGISTER_SCRIPT_COMMAND("preference", "KEY NUMBER: sets a device preference, such as FirstOpenLocal",
                        SetPreference);

}  // namespace Tools

// Commands about the player's state and the network.

#include <cstdio>

#include "platform/network.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/tools/progress_file_helper.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace KolbrinSdk;

// The presence of this key alone means that the network is cut off; the value under it is not
// read.
constexpr const char* NETWORK_OFF = "network off";

// As a launch hook this reads the session's memory, so a switch made before the launch, or during
// an earlier one, still holds.
void ApplyNetworkState(Session& session) {
  Services::Get<Platform::Network>().SetReachable(!session.Memory.contains(NETWORK_OFF));
}

void SwitchNetwork(Session& session, const Arguments& arguments) {
  if (arguments.Word(0) == "off") {
    session.Memory[NETWORK_OFF] = true;
  } else if (arguments.Word(0) == "on") {
    session.Memory.erase(NETWORK_OFF);
  } else {
    throw ScriptError("The network is either on or off");
  }
  // Without a launched game only the memory changes, and the launch hook applies it later.
  if (session.IsLaunched()) ApplyNetworkState(session);
}

// Hands the file to the game's own loading of progress files, for this launch only.
void InstallProgressFile(Session& session) {
  // The exchange empties the option before the file is read, so the launches after this one start
  // without it, even if the reading fails here.
  const std::filesystem::path file = std::exchange(session.Options.ProgressFile, {});
  if (file.empty()) return;
  const std::optional<std::string> json = Platform::ReadWholeFile(file);
  if (!json) throw ScriptError(fmt::format("There is no progress file '{}'", file.string()));
  // The stem is both the name saved under and the name put in the preference, and the two must
  // agree: saves/rich.json is stored as rich and asked for as rich.
  ProgressFileHelper::SaveJsonAsFile(file.stem(), *json);
  Platform::Preferences::SetText(ProgressFileHelper::FILE_TO_LOAD_PREFERENCE, file.stem());
}

// Only the path is noted here, so a missing file is reported at the next launch and not by this
// command.
void UseProgressFile(Session& session, const Arguments& arguments) {
  session.Options.ProgressFile = session.ResolvePath(arguments.Word(0));
}

// Both commands that read the state come through here, so each of them runs the save method before
// it looks at the model.
Value PlayerState() {
  if (!PlayerManager::Instance || !PlayerManager::Instance->IsLoaded())
    throw ScriptError("The player is not loaded");
  PlayerManager::Instance->RunSaveMethod();
  return ToValue(PlayerManager::Instance->GetPlayerModel(), Writer::Mode::Full);
}

void ShowState(Session&, const Arguments& arguments) {
  const std::string json = PlayerState().ToJson(true) + '\n';
  if (arguments.Count() > 0) return Platform::WriteFileDurably(arguments.Word(0), json);
  std::fputs(json.c_str(), stdout);
}

void ExpectState(Session&, const Arguments& arguments) {
  const Value state = PlayerState();
  const Value* found = &state["PlayerInfoModels"]["MainGame"];
  // Goes one member deeper for each part of the path: Currencies/hard leads from MainGame to
  // Currencies, and from there to hard.
  for (const std::string& member : Text::Split(arguments.Word(0), '/')) found = &(*found)[member];
  // The comparison is between texts, and what is expected is all that follows the path, so it may
  // hold spaces.
  if (found->ToText() == arguments.Rest(1)) return;
  throw ScriptError(fmt::format("{} is {}, not {}", arguments.Word(0), found->ToJson(), arguments.Rest(1)));
}

}  // namespace

REGISTER_LAUNCH_HOOK(ApplyNetworkState);
REGISTER_LAUNCH_HOOK(InstallProgressFile);
REGISTER_SCRIPT_COMMAND("network",
                        "on|off: connects or cuts off all online services, also for later launches",
                        SwitchNetwork);
REGISTER_SCRIPT_COMMAND("progress", "FILE: has the next launch start from a progress file", UseProgressFile);
REGISTER_SCRIPT_COMMAND("state", "[FILE]: prints the player model as JSON, or writes it as a progress file",
                        ShowState);
REGISTER_SCRIPT_COMMAND("expect state",
                        "KIND/KEY VALUE: a value of the main game's record, such as Currencies/hard 50",
                        ExpectState);

}  // namespace Tools

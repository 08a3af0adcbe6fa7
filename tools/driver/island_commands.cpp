// Short cuts to a state of the island that would take hours to play to.

#include "game/expeditions/comic/comic_manager.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/progression/tasks/tasks_manager.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace Zund;

// Key in the session's memory. ReadComic sets it, and its mere presence tells SkipComicUnlessAsked
// to leave the comic alone.
constexpr const char* READS_COMIC = "comic";

// Runs as a launch hook and listens on the layout phase, so the comic is looked for frame after
// frame and not once. The listener keeps a reference to the session, which therefore has to
// outlive it.
void SkipComicUnlessAsked(Session& session) {
  LaunchOwner().Listen(Application::Current().On(FramePhase::Layout), [&session] {
    // Checked inside the listener, so a "comic" command given after the launch still works if the
    // comic has not been finished yet.
    if (!DependencyManager::Instance || session.Memory.contains(READS_COMIC)) return;
    const auto& waiting = DependencyManager::Instance->ThingsToLoad;
    // Only the thing at the head of the loading queue is considered; a comic further back is left
    // until its turn comes.
    const Ref<ComicManager> comic = waiting.empty() ? nullptr : waiting.front().As<ComicManager>();
    if (comic && comic->IsLoading) comic->Finish();
  });
}

void ReadComic(Session& session, const Arguments&) { session.Memory[READS_COMIC] = true; }

// Rewrites the stored progress and then launches again, so the game builds the island from that
// data instead of being changed while it runs.
void GoToExpedition(Session& session, const Arguments& arguments) {
  const int id = RoundToInt(arguments.Number(0));
  std::vector<int> completed;
  // Marks the expeditions before the wanted one as completed: 4 gives 1, 2 and 3, and 1 gives an
  // empty list.
  for (int earlier = 1; earlier < id; ++earlier) completed.push_back(earlier);
  PlayerManager::Instance->SetCounter("currentExpedition", id, GameModeManager::CurrentGameMode());
  PlayerManager::Instance->SetPlayerData("completedExpeditions", ToJson(completed),
                                         GameModeManager::CurrentGameMode());
  // The stored active tasks are dropped along with the old progress, as they were given out before
  // the jump.
  PlayerManager::Instance->RemovePlayerDataLocal(TasksManager::ACTIVE_TASKS_KEY,
                                                 GameModeManager::CurrentGameMode(), false);
  IdleUserManager::Instance->GetAllGeneratorsFromUser().clear();
  // Returns only once the island's dialog is visible and the loading screen has gone, so the next
  // line of a script can use the island at once.
  session.Run("relaunch\nuntil visible ExpeditionDialog/Overlays\nuntil gone LoadingScreen/Background");
}

// Finds a runner of the type that the site's specialty calls for and that no site has yet. One
// that the player does not own is unlocked on the way, so the call can change the roster.
std::string FreeRunnerFor(const ExpeditionSiteModel& site) {
  RunnersManager& roster = *RunnersManager::Instance;
  for (const auto& runner :
       roster.GetRunnersByType(RunnerType(ExpeditionsManager::TypeOfSpecialty(site.Specialty)))) {
    if (ExpeditionSitesManager::Instance->IsRunnerAssigned(runner->RunnerName)) continue;
    if (!roster.GetRunnerUserModel(runner->RunnerName)) roster.UnlockRunner(runner->RunnerName, false, true);
    return runner->RunnerName;
  }
  throw ScriptError("No runner is left for " + site.Generator);
}

// Takes the sites one by one: unlocks the site, raises it, then assigns a runner.
void FillSites(Session&, const Arguments& arguments) {
  GeneratorManager& generators = *GeneratorManager::Instance;
  for (const auto& site : ExpeditionsManager::Instance->GetExpeditionSiteModels()) {
    generators.UnlockGenerator(site->Generator, true);
    // The upgrade takes a number of levels to add, not a target: for level 10, a site at 3 needs
    // 7.
    const int missing = RoundToInt(arguments.Number(0)) - generators.GetGeneratorAmount(site->Generator);
    generators.UpgradeGenerator(site->Generator, missing, true);
    // Must be done before the next site is handled, since FreeRunnerFor skips runners by their
    // assignment and would otherwise offer the same one again.
    ExpeditionSitesManager::Instance->ConfirmAssignment(FreeRunnerFor(*site), site->Generator);
  }
}

// Writes the level straight into the runner's model, so the sites have to be told afterwards,
// runner by runner.
void TrainRunners(Session&, const Arguments& arguments) {
  for (const auto& runner : RunnersManager::Instance->UserRunners) {
    runner->Level = RoundToInt(arguments.Number(0));
    ExpeditionSitesManager::Instance->UpdateSites(runner->RunnerName);
  }
}

void SetPoints(Session&, const Arguments& arguments) {
  ResourceManager& resources = *ResourceManager::Instance;
  // ModifyResource takes a change, so the difference is passed: to reach 500 from 120 it adds 380,
  // and from 800 it takes away 300.
  resources.ModifyResource(ResourceManager::POINTS,
                           arguments.Number(0) - resources.GetResourceAmount(ResourceManager::POINTS), true);
}

// In place of a chest that the island has sent by itself, which would keep it from coming; one that this
// command brought stays, as the game keeps a chest in the air when another is asked for.
void ForceChest(Session&, const Arguments& arguments) {
  // Kept between calls, as it is the only way to tell a chest that this command brought from one
  // that the island sent.
  static Ref<FloatingChest> forced;
  ExpeditionDialog& dialog = *ExpeditionDialog::Instance;
  if (dialog.Chest() && dialog.Chest() != forced) dialog.PoolChest();
  // Any word other than "major" asks for a minor chest.
  ExpeditionScene::Instance->ForceChest(arguments.Word(0) == "major");
  // Read back from the dialog after the request, so that the next call recognises whichever chest
  // is in the air now.
  forced = dialog.Chest();
}

}  // namespace

REGISTER_LAUNCH_HOOK(SkipComicUnlessAsked);
REGISTER_SCRIPT_COMMAND("comic", ": from now on a new player's comic waits for its taps; else it is skipped",
                        ReadComic);
REGISTER_SCRIPT_COMMAND("island go", "ID: launches again on that expedition's island, with no site owned",
                        GoToExpedition);
REGISTER_SCRIPT_COMMAND("island fill", "LEVEL: raises every site to that level and gives it a runner",
                        FillSites);
REGISTER_SCRIPT_COMMAND("island train", "LEVEL: puts every owned runner at that level", TrainRunners);
REGISTER_SCRIPT_COMMAND("island points", "AMOUNT: sets the balance of points", SetPoints);
REGISTER_SCRIPT_COMMAND("island chest",
                        "minor|major: has a chest appear in mid-air, in place of one that the island sent",
                        ForceChest);

}  // namespace Tools

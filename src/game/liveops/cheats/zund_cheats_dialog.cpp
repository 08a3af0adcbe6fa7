/*
 * Carries out the commands of the cheat console, each reading its input fields and calling the
 * game's managers directly. Init fills the item lists, and Open chooses between the run and the
 * idle layout and sets the toggles from the kept flags. The commands that end a race or kill a
 * runner pass only while the race is running. Skipping the tutorials and resetting the user both
 * end in a request to quit the app.
 */
#include "game/liveops/cheats/zund_cheats_dialog.h"

#include "engine/scene/application.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "game/backend/zund_transactions.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/liveops/cheats/zund_cheats_manager.h"
#include "game/progression/tasks/panel/task_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/scouting/scouting_models.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/run_helper.h"
#include "platform/storage/preferences.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/generators/resource_generation_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/liveops/cheats/cheats_dialog.h"
#include "sdk/progression/tasks/tasks_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace Zund {
namespace {

using Console = ZundCheatsDialog;

// The names are grouped by class, in the order the classes are given, so artifacts come before
// gear. A class without items adds nothing.
std::vector<std::string> ItemNames(std::initializer_list<std::string_view> classes) {
  std::vector<std::string> names;
  for (const std::string_view wanted : classes) {
    for (const auto& item : ItemsManager::Instance->Items) {
      if (item->Class == wanted) names.push_back(item->ItemName);
    }
  }
  return names;
}

void GrantItem(std::string name, int amount) {
  // The name is empty when the dropdown has nothing selected. Unlike resources and currencies,
  // items cannot be taken away with a negative amount.
  if (name.empty() || amount <= 0) return;
  ZundItemTransaction grant;
  grant.ItemName = std::move(name);
  grant.Amount = amount;
  grant.ApplyTransaction("Cheats", false);
}

// Takes a task through its whole end: filled, completed, paid and removed, in this order. The
// console's CompleteTask only does the first of these steps.
void FinishTask(TasksManager& tasks, const TasksManager::Task& task) {
  task->Amount = task->Objective;
  task->Data["cheat"] = true;
  tasks.CompleteTask(task);
  tasks.CollectCompletedTaskReward(task);
  tasks.RemoveCompletedTaskFromActive(task);
}

// The name becomes part of a path: "run 1" is accepted, while "a/b", a blank name or one with ".."
// is not.
bool IsFileName(const std::string& name) {
  return !Text::Trim(name).empty() && name.find_first_of("/\\:*?\"<>|") == std::string::npos &&
         !Text::Contains(name, "..");
}

std::string LocalTimeName() {
  const DateTime now = DateTime::Local(Time::UnixSeconds());
  // Leading zeros and the order from year to second make sorting by name the same as sorting by
  // time. The time is written with dots because IsFileName refuses colons.
  return fmt::format("{:04}.{:02}.{:02} {:02}.{:02}.{:02}", now.Year, now.Month, now.Day, now.Hour,
                     now.Minute, now.Second);
}

std::filesystem::path SaveFolder() { return Application::Current().Options().DataFolder / "Savefiles"; }

// Narrower than being in a run: any other state of the controller gives false.
bool IsRacing() { return RunController::Instance && RunController::Instance->State() == RunState::RUNNING; }

}  // namespace

REGISTER_TYPE(ZundCheatsDialog);

void Console::Describe(Fields<Console>& fields) {
  fields.Required("TitleDataVersion", &Console::TitleDataVersion)
      .Required("PinGameplayLogButtonLabel", &Console::PinGameplayLogButtonLabel)
      .Required("PauseButtonLabel", &Console::PauseButtonLabel)
      .Required("CurrenciesDropdown", &Console::CurrenciesDropdown)
      .Required("TokensDropdown", &Console::TokensDropdown)
      .Required("ArtifactsDropdown", &Console::ArtifactsDropdown)
      .Required("LoadGameDropdown", &Console::LoadGameDropdown)
      .Required("ResourcesInput", &Console::ResourcesInput)
      .Required("CurrenciesInput", &Console::CurrenciesInput)
      .Required("TokensInput", &Console::TokensInput)
      .Required("TimeWarpDaysInput", &Console::TimeWarpDaysInput)
      .Required("TimeWarpHoursInput", &Console::TimeWarpHoursInput)
      .Required("TimeWarpMinutesInput", &Console::TimeWarpMinutesInput)
      .Required("TimeWarpSecondsInput", &Console::TimeWarpSecondsInput)
      .Required("SaveGameCustomNameInputField", &Console::SaveGameCustomNameInputField)
      .Required("MainPanel", &Console::MainPanel)
      .Required("PinnedGameplayStatsLog", &Console::PinnedGameplayStatsLog)
      .Required("LoadPopup", &Console::LoadPopup)
      .Required("CompleteMissionButton", &Console::CompleteMissionButton)
      .Required("RunLayout", &Console::RunLayout)
      .Required("IdleLayout", &Console::IdleLayout)
      .Required("InvincibleRunnersToggle", &Console::InvincibleRunnersToggle)
      .Required("InfiniteRunToggle", &Console::InfiniteRunToggle);
  DescribeCommands(fields);
}

void Console::DescribeCommands(Fields<Console>& fields) {
  fields.Action("Close", &Console::Close)
      .Action("OnPin", &Console::OnPin)
      .Action("TooglePause", &Console::TooglePause)
      .Action("GetResources", &Console::GetResources)
      .Action("GetCurrencies", &Console::GetCurrencies)
      .Action("GetTokens", &Console::GetTokens)
      .Action("GetArtifact", &Console::GetArtifact)
      .Action("GetScoutingKey", &Console::GetScoutingKey)
      .Action("ApplyTimewarp", &Console::ApplyTimewarp)
      .Action("SkipFTUE", &Console::SkipFTUE)
      .Action("CompleteTask", &Console::CompleteTask)
      .Action("CompleteAllTasks", &Console::CompleteAllTasks)
      .Action("CompleteChallenge", &Console::CompleteChallenge)
      .Action("SaveGame", &Console::SaveGame)
      .Action("OpenLoadPopup", &Console::OpenLoadPopup)
      .Action("LoadGame", &Console::LoadGame)
      .Action("ResetUser", &Console::ResetUser)
      .Action("PlayerWinsRun", &Console::PlayerWinsRun)
      .Action("PlayerLosesRun", &Console::PlayerLosesRun)
      .Action("EnemyWinsRun", &Console::EnemyWinsRun)
      .Action("EnemyLosesRun", &Console::EnemyLosesRun)
      .Action("KillFirstRunnerPlayer", &Console::KillFirstRunnerPlayer)
      .Action("KillFirstRunnerEnemy", &Console::KillFirstRunnerEnemy)
      .Action("KillLastRunnerPlayer", &Console::KillLastRunnerPlayer)
      .Action("KillLastRunnerEnemy", &Console::KillLastRunnerEnemy)
      .Action("ToggleMonster", &Console::ToggleMonster)
      .Action("ToggleEnemyTeam", &Console::ToggleEnemyTeam)
      .Action("ToggleTraps", &Console::ToggleTraps)
      .Action("InvincibleRunnersToggleValueChanged", &Console::InvincibleRunnersToggleValueChanged)
      .Action("InfiniteRunToggleValueChanged", &Console::InfiniteRunToggleValueChanged);
}

void Console::Init() {
  TitleDataVersion->SetText("TD " +
                            TitleManager::Instance->GetFromTitleData(TitleManager::LocalTitleDataVersionKey));
  TokensDropdown->SetOptions(ItemNames({"Token"}));
  ArtifactsDropdown->SetOptions(ItemNames({"Artifact", "Gear"}));
  MainPanel->SetActive(true);
  PinnedGameplayStatsLog->SetActive(false);
  UpdateChallengeButton();
}

void Console::Open() {
  MainPanel->SetActive(true);
  PinnedGameplayStatsLog->SetActive(false);
  InvincibleRunnersToggle->SetOn(InvincibleRunners);
  InfiniteRunToggle->SetOn(InfiniteRun);
  // Any state but NONE counts, so the run layout also shows while the race itself is not running.
  const bool inRun = RunController::Instance && RunController::Instance->State() != RunState::NONE;
  RunLayout->SetActive(inRun);
  IdleLayout->SetActive(!inRun);
  (inRun ? RunLayout : IdleLayout)->Rebuild();
}

void Console::Close() {
  MainPanel->SetActive(false);
  // A pinned log appears once the console is closed; Open hides it again.
  PinnedGameplayStatsLog->SetActive(GameplayLogPinned);
  ZundCheatsManager::Instance->CloseConsole();
}

void Console::OnPin() {
  // Only the flag and the label change here, as the log stays hidden behind the open console.
  GameplayLogPinned = !GameplayLogPinned;
  PinGameplayLogButtonLabel->SetText(GameplayLogPinned ? "UNPIN" : "PIN");
}

void Console::TooglePause() {
  _gamePaused = !_gamePaused;
  _gamePaused ? RunController::Instance->PauseScene() : RunController::Instance->ResumeScene();
  // Resource generation has its own switch, which follows the same flag as the scene.
  ResourceGenerationManager::Instance->StopResourceGeneration = _gamePaused;
  PauseButtonLabel->SetText(_gamePaused ? ">" : "||");
}

// A negative amount takes away at most the balance: no balance goes below zero, as a save cannot hold it.
void Console::GetResources() {
  const std::optional<double> amount = Text::ToDouble(ResourcesInput->GetText());
  // Text that is no number changes nothing, and neither do infinity and NaN.
  if (!amount || !std::isfinite(*amount)) return;
  const double balance = ResourceManager::Instance->GetResourceAmount("points");
  // With a balance of 50, typing -80 gives max(-80, -50), which takes 50 and leaves 0.
  ResourceManager::Instance->ModifyResource("points", std::max(*amount, -balance), true);
}

void Console::GetCurrencies() {
  const std::string key = CurrenciesDropdown->SelectedText();
  const PlayerManager::Mode mode = GameModeManager::CurrentGameMode();
  const int balance = PlayerManager::Instance->GetCurrencyBalance(key, mode);
  // Limited in the same way: -100 on a balance of 30 becomes -30.
  PlayerManager::Instance->ChangeCurrency(key, std::max(TypedNumber(CurrenciesInput), -balance), mode);
}

void Console::GetTokens() { GrantItem(TokensDropdown->SelectedText(), TypedNumber(TokensInput)); }

void Console::GetArtifact() { GrantItem(ArtifactsDropdown->SelectedText(), 1); }

// The number of keys is typed into the field that GetResources also reads.
void Console::GetScoutingKey() { GrantItem(ScoutingKeys::DOOR_KEY_ITEM, TypedNumber(ResourcesInput)); }

void Console::ApplyTimewarp() {
  // Added up as double, because the seconds can exceed an int: 30000 days are 2,592,000,000
  // seconds.
  const double seconds = TypedNumber(TimeWarpSecondsInput) +
                         double{SECONDS_PER_MINUTE} * TypedNumber(TimeWarpMinutesInput) +
                         double{SECONDS_PER_HOUR} * TypedNumber(TimeWarpHoursInput) +
                         double{SECONDS_PER_DAY} * TypedNumber(TimeWarpDaysInput);
  // The fields are summed before the check, so 1 hour with -30 minutes still warps by 1800
  // seconds. A total of zero or less does nothing.
  if (seconds > 0) ResourceGenerationManager::Instance->ApplyTimewarp(TruncateToInt(seconds), true);
}

void Console::SkipFTUE() {
  // The flag is cleared and every tutorial skipped before the app is asked to quit.
  PlayerManager::Instance->SetFlag("FirstRun", false, GameModeManager::CurrentGameMode());
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  for (const auto& tutorial : tutorials.Tutorials) tutorials.SkipTutorial(tutorial->TutorialId);
  Application::Current().RequestQuit();
}

void Console::CompleteTask(int slotIndex) {
  const TaskList& active = TasksManager::Instance->ActiveTasks;
  // An empty slot holds null and is ignored, like an index outside the list.
  if (slotIndex < 0 || slotIndex >= Count(active) || !active[slotIndex]) return;
  // Only fills up the progress; the reward is not collected here. The dialog is then redrawn, if
  // it exists, to show the full amount.
  active[slotIndex]->Amount = active[slotIndex]->Objective;
  if (TaskDialog::Instance) TaskDialog::Instance->PopulateTasks(true);
}

void Console::CompleteAllTasks() {
  TasksManager& tasks = *TasksManager::Instance;
  // Repeats until every slot is null. Finished tasks make room for new ones, which are finished in
  // the next round, so this works through all tasks that can still be added and not just those
  // active at the start.
  while (std::ranges::count(tasks.ActiveTasks, nullptr) < Count(tasks.ActiveTasks)) {
    // Goes over a copy, because finishing a task changes ActiveTasks.
    for (const auto& task : TaskList(tasks.ActiveTasks)) {
      if (task) FinishTask(tasks, task);
    }
    tasks.CheckIfCanAddMoreTasks();
  }
  RunnersManager::Instance->ClearRewardedRunners();
  // The expedition screen is redrawn only while it is showing.
  if (ExpeditionDialog::Instance && ExpeditionDialog::Instance->IsActiveInHierarchy())
    ExpeditionDialog::Instance->PopulateDialog({});
}

void Console::CompleteChallenge() {
  // What is paid is the challenge that was run last.
  if (!ExpeditionsManager::Instance->GetCurrentChallenge() || !RunHelper::IsChallenge()) return;
  ExpeditionsManager::Instance->CompleteChallenge();
  // Completing may have changed which challenge is current, so the button is checked again.
  UpdateChallengeButton();
}

void Console::UpdateChallengeButton() {
  CompleteMissionButton->SetInteractable(ExpeditionsManager::Instance->GetCurrentChallenge() != nullptr);
}

void Console::SaveGame() {
  const std::string& typed = SaveGameCustomNameInputField->GetText();
  // An unusable name does not stop the save: the local time takes its place.
  const std::string name = IsFileName(typed) ? typed : LocalTimeName();
  PlayerManager::Instance->GenerateProgressFile(name);
  Log::Info(fmt::format("<color=red> Saved as '{}'.</color>", (SaveFolder() / (name + ".json")).string()));
}

void Console::OpenLoadPopup() {
  std::vector<std::string> names;
  // With an error code a missing folder gives an empty range instead of an exception, and the
  // popup opens with an empty list.
  std::error_code noFolder;
  for (const auto& file : std::filesystem::directory_iterator(SaveFolder(), noFolder)) {
    // Other files are left out. The ending is dropped, as LoadGame passes on the bare name, just
    // as SaveGame does.
    if (file.path().extension() == ".json") names.push_back(file.path().stem());
  }
  std::ranges::sort(names);
  LoadPopup->SetActive(true);
  LoadGameDropdown->SetOptions(std::move(names));
}

void Console::LoadGame() {
  const std::string name = LoadGameDropdown->SelectedText();
  // Nothing is selected when there are no saves.
  if (name.empty()) return;
  Log::Info(fmt::format("<color=red> File '{}' will be loaded in next execution.</color>", name));
  PlayerManager::Instance->LoadProgressFile(name);
}

void Console::ResetUser() {
  Platform::Preferences::DeleteAll();
  // The quit is requested only from the callback, so that it cannot cut off the deletion.
  PlayerManager::Instance->DeletePlayerData([] { Application::Current().RequestQuit(); });
}

// This command and the ones below it, down to the kills, do nothing unless the race is in its
// RUNNING state.
void Console::PlayerWinsRun() {
  if (IsRacing()) RunController::Instance->ForcePlayerWinsGame();
}

void Console::PlayerLosesRun() {
  if (IsRacing()) RunController::Instance->ForcePlayerLosesGame();
}

void Console::EnemyWinsRun() {
  if (IsRacing()) RunController::Instance->ForceEnemyWinsGame();
}

void Console::EnemyLosesRun() {
  if (IsRacing()) RunController::Instance->ForceEnemyLosesGame();
}

// The kills take the side as an argument, while the controller decides which runner is first or
// last.
void Console::KillFirstRunnerPlayer() {
  if (IsRacing()) RunController::Instance->KillFirstRunner(TeamType::PLAYER);
}

void Console::KillFirstRunnerEnemy() {
  if (IsRacing()) RunController::Instance->KillFirstRunner(TeamType::ENEMY);
}

void Console::KillLastRunnerPlayer() {
  if (IsRacing()) RunController::Instance->KillLastRunner(TeamType::PLAYER);
}

void Console::KillLastRunnerEnemy() {
  if (IsRacing()) RunController::Instance->KillLastRunner(TeamType::ENEMY);
}

// The three toggles are not tied to the RUNNING state and go to the controller directly.
void Console::ToggleMonster() { RunController::Instance->ToggleMonster(); }

void Console::ToggleEnemyTeam() { RunController::Instance->ToggleEnemyTeam(); }

void Console::ToggleTraps() { RunController::Instance->ToggleTraps(); }

}  // namespace Zund

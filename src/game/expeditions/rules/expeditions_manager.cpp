/*
 * Loads the expedition tables and the player's place in them, answers questions about the current
 * expedition's sites, and moves the player on. Loading settles the current expedition before the
 * completed list and the sites, since both are worked out from it. A completion pays the reward,
 * advances the stored and in-memory position by one and resets the idle progress. Entering the new
 * expedition on screen is a separate, later step, NextExpedition, which relies on that advance
 * having been made.
 */
#include "game/expeditions/rules/expeditions_manager.h"

#include "game/backend/zund_transactions.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/progression/tasks/zund_task_manager.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/roster/runner_model.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "game/shell/main_canvas.h"
#include "game/shell/scene_loader.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/reset/soft_reset_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {

REGISTER_TYPE(ExpeditionsManager);

namespace {

constexpr char CURRENT_EXPEDITION_KEY[] = "currentExpedition";
constexpr char COMPLETED_EXPEDITIONS_KEY[] = "completedExpeditions";
// The expedition whose greeting is still to come, 0 for none.
constexpr char INTRO_OWED_KEY[] = "introOwed";
constexpr int FIRST_EXPEDITION = 1;
// The least time for which the doors stay closed between two expeditions.
constexpr double CLOSED_DOORS_SECONDS = 2;

using enum RunnerType;
// Indexed by specialty minus one, so the order matters: specialty 1 is CLEVER and specialty 5 is
// BRAVE.
constexpr std::array TYPE_BY_SPECIALTY = {CLEVER, HEROIC, HEROIC, HEROIC, BRAVE, CLEVER,
                                          HEROIC, BRAVE,  BRAVE,  CLEVER, BRAVE, CLEVER};

// A missing site yields a value-initialised member, 0 for a number and null for a pointer, so the
// site getters below need no check of their own.
template <class Member>
Member FieldOf(const std::shared_ptr<ExpeditionSiteModel>& site, Member ExpeditionSiteModel::* member) {
  return site ? (*site).*member : Member{};
}

// A single reward is wrapped in a list of one, so that both shapes go through the same loop. A
// null reward fails the cast and gives null too.
std::shared_ptr<ItemTransaction> FirstItemGrant(const std::shared_ptr<ITransaction>& reward) {
  const auto multiple = std::dynamic_pointer_cast<MultipleTransaction>(reward);
  for (const auto& grant : multiple ? multiple->Transactions : TransactionList{reward}) {
    if (auto item = std::dynamic_pointer_cast<ItemTransaction>(grant)) return item;
  }
  return nullptr;
}

}  // namespace

void ExpeditionsManager::StartLoading() {
  Expeditions = ConfigHelper::LoadRows<ExpeditionModel>(ExpeditionModel::TABLE);
  Sites = ConfigHelper::LoadRows<ExpeditionSiteModel>(ExpeditionSiteModel::TABLE);
  LoadLadder();
  LoadSiteVisualUpgrades();

  // A player without a stored value starts at FIRST_EXPEDITION.
  CurrentExpedition = PlayerManager::Instance->GetCounter(
      CURRENT_EXPEDITION_KEY, GameModeManager::CurrentGameMode(), FIRST_EXPEDITION);
  // A stored NO_EXPEDITION is let through: loading then succeeds, and SetSites finds nothing to
  // set.
  if (CurrentExpedition != NO_EXPEDITION && !GetCurrentExpedition()) {
    LogHelper::LogError(
        fmt::format("The player's expedition {} is not in the table \"expeditions\"", CurrentExpedition));
    return FinishedLoading(false);
  }
  LoadCompletedExpeditions();
  SetSites();
  FinishedLoading(true);
}

// No stored text means that nothing has been completed. Text that can't be read as a list is
// replaced by a list worked out from the table: with expedition 4 current and rows 1 to 5, it
// becomes 1, 2, 3. That list stays in memory until the next completion saves it.
void ExpeditionsManager::LoadCompletedExpeditions() {
  _completedExpeditions.clear();
  const std::string json = PlayerManager::Instance->GetFromPlayerData(COMPLETED_EXPEDITIONS_KEY,
                                                                      GameModeManager::CurrentGameMode());
  if (json.empty()) return;
  if (const auto stored = StoredData::Read<std::vector<int>>(COMPLETED_EXPEDITIONS_KEY)) {
    _completedExpeditions = *stored;
    return;
  }
  // Expeditions are played in order, so the list can be told from the current one.
  for (const auto& expedition : Expeditions) {
    if (expedition->Id < CurrentExpedition) _completedExpeditions.push_back(expedition->Id);
  }
  // Rows may come in any order, while GetLastExpedition takes the back of the list as the latest.
  std::ranges::sort(_completedExpeditions);
}

// Only the levels are kept, in order of row Id, whatever the order of the table.
void ExpeditionsManager::LoadSiteVisualUpgrades() {
  auto rows = ConfigHelper::LoadRows<SiteVisualUpgradeModel>(SiteVisualUpgradeModel::TABLE);
  std::ranges::sort(rows, {}, &SiteVisualUpgradeModel::Id);
  _siteVisualUpgradesProgression.clear();
  for (const auto& row : rows) _siteVisualUpgradesProgression.push_back(row->Level);
}

// Has to run again whenever CurrentExpedition changes. The filter works on the expedition's own
// copy of the list, so Sites keeps the rows of the other expeditions.
void ExpeditionsManager::SetSites() {
  const auto current = GetCurrentExpedition();
  if (!current) return;
  _adHocModel = current->AdHoc;
  current->Sites = Sites;
  std::erase_if(current->Sites, [&](const auto& site) { return site->ExpeditionId != CurrentExpedition; });
}

std::shared_ptr<ExpeditionModel> ExpeditionsManager::GetExpedition(int id) const {
  return FirstWhere(Expeditions, [&](const auto& expedition) { return expedition->Id == id; });
}

std::shared_ptr<ExpeditionModel> ExpeditionsManager::GetLastExpedition() const {
  return _completedExpeditions.empty() ? nullptr : GetExpedition(_completedExpeditions.back());
}

std::string ExpeditionsManager::GetCurrentExpeditionTheme() const {
  const auto current = GetCurrentExpedition();
  return current ? current->Theme() : "";
}

// Each step passes null on, so a missing expedition, a reward without an item and an item that is
// no artifact all end in 0.
int ExpeditionsManager::GetArtifactReward() const {
  const auto current = GetCurrentExpedition();
  const auto grant = current ? FirstItemGrant(current->Reward) : nullptr;
  const auto artifact = grant ? ArtifactsManager::Instance->GetArtifact(grant->ItemName) : nullptr;
  return artifact ? artifact->Id : 0;
}

// The task manager's progression concerns the current expedition, so any other id is refused.
// Without a task manager the answer is false.
bool ExpeditionsManager::IsExpeditionReadyToComplete(int id) const {
  const Ref<ZundTaskManager> tasks = ZundTaskManager::Instance;
  return id == CurrentExpedition && tasks && tasks->Progression().TasksNeededCompleted();
}

// False also when there is no task manager, so it doesn't by itself prove that the tasks are done.
bool ExpeditionsManager::HasMoreTasksInThisExpedition() const {
  return ZundTaskManager::Instance && !ZundTaskManager::Instance->Progression().AllTasksCompleted();
}

// The tasks are not checked here; IsExpeditionReadyToComplete answers for them. The completed
// expedition is held in a local because the advance below changes what GetCurrentExpedition
// returns.
bool ExpeditionsManager::CompleteExpedition(Action rewardCallback) {
  const auto completed = GetCurrentExpedition();
  if (!completed || !GetNextExpedition()) return false;

  AnalyticsManager::TrackCustomEvent("ExpeditionCompleted",
                                     {{"ExpeditionId", completed->Id}, {"RegionId", 1}});
  std::optional<TransactionResultModel> reward;
  if (completed->Reward) reward = completed->Reward->ApplyTransaction("ExpeditionComplete", true);
  AdvanceToNextExpedition();

  // An expedition without a reward has no chest to show, so the callback is run directly and the
  // caller gets it either way.
  if (reward) {
    RewardsHelper::ShowChestReward(*reward, std::move(rewardCallback), false);
  } else {
    Call(rewardCallback);
  }
  // This doesn't wait for the callback. Listeners of the event raised next find the new expedition
  // current and the reset already requested.
  SoftResetManager::Instance->SoftReset(false);
  OnExpeditionCompleted.Raise();
  return true;
}

// With expedition 3 current, 3 joins the completed list and becomes the just completed one, 4
// becomes current, and the greeting of 4 is owed. The caller must have made sure that the next
// expedition exists.
void ExpeditionsManager::AdvanceToNextExpedition() {
  _completedExpeditions.push_back(CurrentExpedition);
  _justCompletedExpedition = CurrentExpedition++;
  PlayerManager::Instance->SetPlayerData(COMPLETED_EXPEDITIONS_KEY, ToJson(_completedExpeditions),
                                         GameModeManager::CurrentGameMode());
  PlayerManager::Instance->SetCounter(CURRENT_EXPEDITION_KEY, CurrentExpedition,
                                      GameModeManager::CurrentGameMode());
  PlayerManager::Instance->SetCounter(INTRO_OWED_KEY, CurrentExpedition, GameModeManager::CurrentGameMode());
  AnalyticsManager::TrackCustomEvent("UserRankUp", {{"Level", CurrentExpedition}});
  AnalyticsManager::TrackCustomProperty("MaxRankLevel", std::to_string(CurrentExpedition));
  // Must follow the increment, since the sites are filtered by CurrentExpedition.
  SetSites();
}

// Both flags are cleared before the doors start to close; one left over from the previous trip
// would let them open too early.
void ExpeditionsManager::NextExpedition() {
  _reloadedRegion = _delay = false;
  ZundLoadingScreenManager::Instance->ShowExpeditionChangeBackground(
      Guard(&ExpeditionsManager::EnterBehindClosedDoors));
}

void ExpeditionsManager::EnterBehindClosedDoors() {
  const auto last = GetLastExpedition();
  // The completion has already advanced the position, so the last expedition is the one being
  // left. Two expeditions that share a scene need no scene reload.
  const bool reloadScene = !last || last->Scene != GetCurrentExpedition()->Scene;
  ClearJustCompleted();
  MainCanvas::Instance->ReloadPoolsAsync(reloadScene, Guard([this] {
                                           // Not before: the screen is built from the new region's templates.
                                           SceneLoader::Instance->ShowExpedition();
                                           _reloadedRegion = true;
                                           OpenDoorsWhenReady();
                                         }));
  // Runs alongside the reload, and whichever ends last opens the doors: a reload of half a second
  // still waits for the full 2, one of 5 seconds opens them at 5.
  AfterReal(CLOSED_DOORS_SECONDS, [this] {
    _delay = true;
    OpenDoorsWhenReady();
  });
}

// The counter holds an expedition id, not a flag, so a greeting owed for any expedition but the
// current one doesn't count.
bool ExpeditionsManager::IsIntroOwed() const {
  return CurrentExpedition != NO_EXPEDITION &&
         PlayerManager::Instance->GetCounter(INTRO_OWED_KEY, GameModeManager::CurrentGameMode(), 0) ==
             CurrentExpedition;
}

void ExpeditionsManager::IntroShown() {
  if (IsIntroOwed())
    PlayerManager::Instance->SetCounter(INTRO_OWED_KEY, 0, GameModeManager::CurrentGameMode());
}

// Called once by the reload and once by the timer; the earlier call finds the other flag unset and
// does nothing.
void ExpeditionsManager::OpenDoorsWhenReady() {
  if (_reloadedRegion && _delay) ZundLoadingScreenManager::Instance->HideExpeditionChangeBackground();
}

// Returns a reference, hence the static empty list for when there is no current expedition. The
// list referred to is refilled by SetSites.
const SiteList& ExpeditionsManager::GetExpeditionSiteModels() const {
  static const SiteList NO_SITES;
  const auto current = GetCurrentExpedition();
  return current ? current->Sites : NO_SITES;
}

std::shared_ptr<ExpeditionSiteModel> ExpeditionsManager::GetExpeditionSiteModel(std::string_view site) const {
  return FirstWhere(GetExpeditionSiteModels(), [&](const auto& row) { return row->Generator == site; });
}

// Specialties count from 1. Specialty 5 reads index 4, BRAVE; 0, which GetSiteSpeciality gives for
// an unknown site, and 13 both fall outside and give 0.
int ExpeditionsManager::TypeOfSpecialty(int specialty) {
  if (specialty < 1 || specialty > Count(TYPE_BY_SPECIALTY)) return 0;
  return static_cast<int>(TYPE_BY_SPECIALTY[specialty - 1]);
}

int ExpeditionsManager::GetSiteSpeciality(std::string_view site) const {
  return FieldOf(GetExpeditionSiteModel(site), &ExpeditionSiteModel::Specialty);
}

int ExpeditionsManager::GetSiteAutomationLevel(std::string_view site) const {
  return FieldOf(GetExpeditionSiteModel(site), &ExpeditionSiteModel::AutomationLevel);
}

int ExpeditionsManager::GetSiteMaxLevel(std::string_view site) const {
  return FieldOf(GetExpeditionSiteModel(site), &ExpeditionSiteModel::MaxLevel);
}

double ExpeditionsManager::GetSiteUnlockCost(std::string_view site) const {
  return FieldOf(GetExpeditionSiteModel(site), &ExpeditionSiteModel::UnlockCost);
}

std::shared_ptr<RunModel> ExpeditionsManager::GetSiteUnlockRun(std::string_view site) const {
  return FieldOf(GetExpeditionSiteModel(site), &ExpeditionSiteModel::UnlockRun);
}

// The text key joins theme and specialty, so specialty 3 in a theme "X" reads "Site_X_3". Two
// sites that share both share a name.
std::string ExpeditionsManager::GetSiteLocalized(std::string_view site) const {
  const auto row = GetExpeditionSiteModel(site);
  return row ? Localization::Get(fmt::format("Site_{}_{}", GetCurrentExpeditionTheme(), row->Specialty)) : "";
}

}  // namespace Zund

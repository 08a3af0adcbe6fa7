/*
 * Works out how far the player has come in each kind of task, and the text and icon that go with
 * it. Activation copies the parameters from Data into fields; the measured kinds then pass the
 * result of their own Measure to Reach, and every later update measures afresh and ignores the
 * delta. Counted kinds keep a running Amount instead, except currency, which derives it from a
 * base kept in Data. The measures read shared manager singletons, so those must exist before a
 * task becomes active.
 */
#include "game/progression/tasks/task_types.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/user/idle_user_manager.h"

namespace Zund {
namespace {

std::string NameOfRunner(const std::string& runner) { return Localization::Get(runner + "_name"); }

std::string NameOfSite(const std::string& site) {
  return ExpeditionsManager::Instance->GetSiteLocalized(site);
}

std::string Idle(double number) { return FormatHelper::FormatNumber(number, "Idle"); }

const GeneratorStates& AllSites() { return IdleUserManager::Instance->GetAllGeneratorsFromUser(); }

}  // namespace

REGISTER_TYPE(AssignRunnerTaskModel);
REGISTER_TYPE(GetAllSitesLevelTaskModel);
REGISTER_TYPE(GetCurrencyTaskModel);
REGISTER_TYPE(GetGearItemsTaskModel);
REGISTER_TYPE(GetMissionsProgressTaskModel);
REGISTER_TYPE(GetResourcePerSecondTaskModel);
REGISTER_TYPE(GetResourceTaskModel);
REGISTER_TYPE(GetSiteLeveledTaskModel);
REGISTER_TYPE(GetSiteUnlockedTaskModel);
REGISTER_TYPE(GetSomeSitesLeveledTaskModel);
REGISTER_TYPE(LevelUpRunnerTaskModel);
REGISTER_TYPE(LevelUpRunnersSomeTimesTaskModel);
REGISTER_TYPE(LevelUpSomeRunnersTaskModel);
REGISTER_TYPE(TierUpRunnerTaskModel);
REGISTER_TYPE(UpgradeGearTaskModel);

std::string CountedTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), Objective);
}

// About one site

void SiteTaskModel::Describe(Fields<SiteTaskModel>& fields) {
  fields.Base<ITaskModel>().Optional("Site", &SiteTaskModel::Site);
}

void SiteTaskModel::InitializeTaskModel() {
  // Site has to be set before the base call, because that call measures at once through
  // UpdateProgress, and the measures look the site up by this field. Runner and Level are read
  // first below for the same reason.
  Site = Parameter("Site");
  MeasuredTaskModel::InitializeTaskModel();
}

std::string SiteTaskModel::GetTaskIconName() const {
  const ExpeditionsManager& expeditions = *ExpeditionsManager::Instance;
  return fmt::format("icon_big_{}_{}", expeditions.GetCurrentExpeditionTheme(),
                     expeditions.GetSiteSpeciality(Site));
}

void AssignRunnerTaskModel::Describe(Fields<AssignRunnerTaskModel>& fields) {
  fields.Base<SiteTaskModel>().Optional("Runner", &AssignRunnerTaskModel::Runner);
}

void AssignRunnerTaskModel::InitializeTaskModel() {
  Runner = Parameter("Runner");
  SiteTaskModel::InitializeTaskModel();
}

std::string AssignRunnerTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), NameOfRunner(Runner), NameOfSite(Site));
}

// Gives 1 only while the wanted runner is the one assigned, so moving the runner away measures 0
// again. A task without a runner stays at 0, even if an unoccupied site reports an empty name.
double AssignRunnerTaskModel::Measure() const {
  return !Runner.empty() && ExpeditionSitesManager::Instance->GetRunnerAssigned(Site) == Runner ? 1 : 0;
}

std::string GetSiteLeveledTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), NameOfSite(Site), Objective);
}

double GetSiteLeveledTaskModel::Measure() const {
  const auto site = IdleUserManager::Instance->GetGeneratorFromUser(Site);
  return site ? site->Amount : Amount;
}

void GetSiteUnlockedTaskModel::InitializeTaskModel() {
  // Measure falls back on Amount while the site is locked, so a value left from the definition
  // would pass for progress. It must be cleared before the base call, which measures.
  Amount = 0;
  SiteTaskModel::InitializeTaskModel();
}

std::string GetSiteUnlockedTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), NameOfSite(Site));
}

double GetSiteUnlockedTaskModel::Measure() const {
  const auto site = IdleUserManager::Instance->GetGeneratorFromUser(Site);
  return site && site->Amount > 0 ? 1 : Amount;
}

// About one runner

void RunnerTaskModel::Describe(Fields<RunnerTaskModel>& fields) {
  fields.Base<ITaskModel>().Optional("Runner", &RunnerTaskModel::Runner);
}

void RunnerTaskModel::InitializeTaskModel() {
  Runner = Parameter("Runner");
  MeasuredTaskModel::InitializeTaskModel();
}

std::string RunnerTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), NameOfRunner(Runner), Objective);
}

double LevelUpRunnerTaskModel::Measure() const {
  const auto owned = RunnersManager::Instance->GetRunnerUserModel(Runner);
  // A runner who is not owned measures 0, whereas a missing site above leaves the Amount as it
  // was.
  return owned ? owned->Level : 0;
}

double TierUpRunnerTaskModel::Measure() const {
  const auto owned = RunnersManager::Instance->GetRunnerUserModel(Runner);
  return owned ? owned->Tier : 0;
}

// So many at a level

void LevelCountTaskModel::Describe(Fields<LevelCountTaskModel>& fields) {
  fields.Base<ITaskModel>().Optional("Level", &LevelCountTaskModel::Level);
}

void LevelCountTaskModel::InitializeTaskModel() {
  // A missing or unreadable level becomes 0, which any listed site or runner at 0 or above then
  // meets.
  Level = Text::ToInt(Parameter("Level")).value_or(0);
  MeasuredTaskModel::InitializeTaskModel();
}

std::string LevelCountTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), Objective, Level);
}

// Counts sites and does not add their levels: with Level 10, sites at 4, 10 and 25 measure 2.
double GetSomeSitesLeveledTaskModel::Measure() const {
  const auto hasLevel = [this](const auto& site) { return site.second->Amount >= Level; };
  return static_cast<double>(std::ranges::count_if(AllSites(), hasLevel));
}

double LevelUpSomeRunnersTaskModel::Measure() const {
  const auto hasLevel = [this](const auto& runner) { return runner->Level >= Level; };
  return static_cast<double>(std::ranges::count_if(RunnersManager::Instance->UserRunners, hasLevel));
}

// Other measures

std::string GetAllSitesLevelTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), Objective);
}

double GetAllSitesLevelTaskModel::Measure() const {
  double levels = 0;
  for (const auto& [name, site] : AllSites()) levels += site->Amount;
  return levels;
}

std::string GetMissionsProgressTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), Objective);
}

// Relies on ExpeditionChallenges being in ladder order. It stops at the first challenge with a
// star counter below 1 in the current game mode, so counters of 3, 1, 0 and 2 measure 2, and the
// last win counts only once the gap is closed.
double GetMissionsProgressTaskModel::Measure() const {
  int won = 0;
  for (const auto& challenge : ExpeditionsManager::Instance->ExpeditionChallenges) {
    if (PlayerManager::Instance->GetCounter(challenge->StarsCounter(), GameModeManager::CurrentGameMode()) <
        1)
      break;
    ++won;
  }
  return won;
}

std::string GetResourcePerSecondTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), Idle(Objective));
}

std::string GetResourcePerSecondTaskModel::GetTaskIconName() const { return RESOURCE_ICON; }

std::string GetResourcePerSecondTaskModel::GetProgress() const {
  return Idle(Amount) + "/" + Idle(Objective);
}

// Each site's yield is divided by its own interval before the sum, so that sites of different
// speed can be added: 50 every 5 seconds and 9 every 3 make 10 + 3 = 13.
double GetResourcePerSecondTaskModel::Measure() const {
  const GeneratorManager& generators = *GeneratorManager::Instance;
  double perSecond = 0;
  for (const auto& [name, site] : AllSites()) {
    const auto config = generators.GetGeneratorByName(name);
    // A site without a configuration gets an interval of 0, so the single test below guards both
    // the dereference and the division.
    const double interval = config ? generators.GetProductionInterval(*config) : 0;
    if (interval > 0)
      perSecond += generators.GetGeneratorProductionPerInterval(*config, site->Amount) / interval;
  }
  return perSecond;
}

// Counts

void GetResourceTaskModel::Describe(Fields<GetResourceTaskModel>& fields) {
  fields.Base<ITaskModel>().Optional("ResourceKey", &GetResourceTaskModel::ResourceKey);
}

void GetResourceTaskModel::InitializeTaskModel() {
  ResourceKey = Parameter("ResourceKey");
  CountedTaskModel::InitializeTaskModel();
}

std::string GetResourceTaskModel::GetDescription() const {
  return Localization::Format(DescriptionKey(), Idle(Objective));
}

std::string GetResourceTaskModel::GetTaskIconName() const { return RESOURCE_ICON; }

std::string GetResourceTaskModel::GetProgress() const { return Idle(Amount) + "/" + Idle(Objective); }

void GetCurrencyTaskModel::Describe(Fields<GetCurrencyTaskModel>& fields) {
  fields.Base<ITaskModel>().Optional("CurrencyKey", &GetCurrencyTaskModel::CurrencyKey);
}

void GetCurrencyTaskModel::InitializeTaskModel() {
  CurrencyKey = Parameter("CurrencyKey");
  // The base class's method is not called, so an Amount from the definition is a head start: a
  // balance of 100 and an Amount of 20 give a base of 80.
  Data[BASE_KEY] = TruncateToInt(Balance() - std::trunc(Amount));
}

// Expects a balance that already includes delta. Spending lowers base and balance alike, so it
// costs no progress: from a base of 100, earning 30 gives 130 - 100 = 30, and spending 50 then
// gives 80 - 50 = 30.
void GetCurrencyTaskModel::UpdateProgress(double delta) {
  // A save that has lost its base goes on from the progress that it holds.
  const double stored = Text::ToDouble(Parameter(BASE_KEY)).value_or(Balance() - delta - Amount);
  // Only a negative delta moves the base, cut to whole units like the balance: -2.7 lowers it by
  // 2.
  const int base = TruncateToInt(stored + std::min(std::trunc(delta), 0.0));
  Data[BASE_KEY] = base;
  Reach(static_cast<double>(Balance()) - base);
}

std::string GetCurrencyTaskModel::GetTaskIconName() const { return CurrencyIcon(CurrencyKey); }

int GetCurrencyTaskModel::Balance() const {
  return PlayerManager::Instance->GetCurrencyBalance(CurrencyKey, GameModeManager::CurrentGameMode());
}

}  // namespace Zund

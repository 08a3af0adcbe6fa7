/*
 * Keeps the runner, bonuses and automation of the sites in step. The assignment sits in a site's
 * Data under RUNNER_KEY; bonuses and automation are derived from it, so loading rebuilds both from
 * the stored names. A change goes through AssignRunner, perhaps a dialog, and then
 * ConfirmAssignment, which staffs the new site, vacates the old one and raises the event. Roster
 * and gear events end in UpdateSites, which recomputes the runner's site. Bonuses are taken off
 * before they are put on again, so the update methods can be repeated.
 */
#include "game/expeditions/rules/expedition_sites_manager.h"

#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/sites/reassign_dialog.h"
#include "game/idle/modifiers/gear_modifiers.h"
#include "game/idle/modifiers/specialty_skills.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/economy/transaction.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {

REGISTER_TYPE(ExpeditionSitesManager);

namespace {

const GeneratorStates& AllSites() { return IdleUserManager::Instance->GetAllGeneratorsFromUser(); }

std::string RunnerOf(const GeneratorUserModel& site) {
  return site.Data.GetOr(ExpeditionSitesManager::RUNNER_KEY).ToText();
}

// An empty name matches nothing; otherwise asking for no runner would find the sites that have
// none.
bool WorksAt(const std::string& runnerName, const GeneratorUserModel& site) {
  return !runnerName.empty() && RunnerOf(site) == runnerName;
}

// Applying and removing both go through this tag, such as "Clover_3_Coins", so one site's bonus
// can be lifted without touching another's.
std::string BonusTag(const std::string& siteName) { return siteName + "_Coins"; }

}  // namespace

void ExpeditionSitesManager::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(RunnersManager::OnLevelUp, &ExpeditionSitesManager::UpdateSites);
  ListenWhileEnabled(RunnersManager::OnTierUp, &ExpeditionSitesManager::UpdateSites);
  ListenWhileEnabled(RunnersManager::OnGearUpdated, &ExpeditionSitesManager::UpdateSites);
  ListenWhileEnabled(GearManager::OnGearUpgraded, &ExpeditionSitesManager::GearUpgraded);
}

// Both steps read the idle user's sites and the roster, so those must be loaded before this runs.
void ExpeditionSitesManager::StartLoading() {
  ApplySiteMultipliers();
  ApplySiteAutomation();
  FinishedLoading(true);
}

void ExpeditionSitesManager::AssignRunner(const std::string& runnerName, const std::string& siteName) {
  const auto from =
      ExpeditionsManager::Instance->GetExpeditionSiteModel(GetSiteWhereRunnerIsAssigned(runnerName));
  const auto to = ExpeditionsManager::Instance->GetExpeditionSiteModel(siteName);
  // The dialog is for a move between two known, different sites. A runner without a site, an
  // unknown site name or the runner's present site goes straight on.
  if (!from || !to || from == to) return ConfirmAssignment(runnerName, siteName);

  PanelsEvents::Show<ReassignDialog>(
      *this, "ReassignDialog", PanelBehavior::KeepActive, [=, this](ReassignDialog& dialog) {
        dialog.Populate(RunnersManager::Instance->GetRunnerModel(runnerName), *from, *to,
                        Guard(&ExpeditionSitesManager::ConfirmAssignment));
      });
}

// Walks all sites once, so the new site is staffed and the old one vacated in whichever order they
// come up. A site name that matches nothing staffs no site and only vacates. The event comes last,
// when both sites are settled.
void ExpeditionSitesManager::ConfirmAssignment(std::string runnerName, std::string siteName) {
  for (const auto& [name, site] : AllSites()) {
    if (name == siteName) {
      Staff(name, *site, runnerName);
    } else if (WorksAt(runnerName, *site)) {
      Vacate(name, *site);
    }
  }
  OnRunnerAssigned.Raise(runnerName, siteName);
}

void ExpeditionSitesManager::Staff(const std::string& siteName, GeneratorUserModel& site,
                                   const std::string& runnerName) {
  // The site still names its former runner here, whose skills must be reverted before the next
  // line overwrites the name.
  RemovePreviousSpecialtyMultiplier(RunnerOf(site));
  site.Data[RUNNER_KEY] = runnerName;
  // Clears what the new runner's skills gave at an earlier site. ApplyMultipliers would not do so
  // when the specialties differ, as it then leaves the skills untouched.
  RemovePreviousSpecialtyMultiplier(runnerName);
  ApplyMultipliers(siteName);
  AutomateGeneration(runnerName, siteName);
  site.StartGenerating();
}

void ExpeditionSitesManager::Vacate(const std::string& siteName, GeneratorUserModel& site) {
  RemovePreviousMultiplier(siteName);
  site.Data[RUNNER_KEY] = nullptr;
  site.ProductionTime = 0;
  GeneratorManager::Instance->DeautomateGeneration(siteName);
}

bool ExpeditionSitesManager::IsStaffed(const GeneratorUserModel& site) {
  // Vacate leaves the key in place with a null value, so a missing key and a null one both mean no
  // runner.
  const Value* runner = site.Data.Find(std::string_view(RUNNER_KEY));
  return runner && !runner->IsNull();
}

std::string ExpeditionSitesManager::GetRunnerAssigned(const std::string& siteName) const {
  const auto site = AllSites().GetOr(siteName);
  return site ? RunnerOf(*site) : "";
}

bool ExpeditionSitesManager::IsRunnerAssigned(const std::string& runnerName) const {
  return !GetSiteWhereRunnerIsAssigned(runnerName).empty();
}

std::string ExpeditionSitesManager::GetSiteWhereRunnerIsAssigned(const std::string& runnerName) const {
  for (const auto& [name, site] : AllSites()) {
    if (WorksAt(runnerName, *site)) return name;
  }
  return {};
}

int ExpeditionSitesManager::GetRunnersAssigned() const {
  return static_cast<int>(
      std::ranges::count_if(AllSites(), [](const auto& site) { return IsStaffed(*site.second); }));
}

void ExpeditionSitesManager::ApplyMultipliers(const std::string& siteName) {
  // Removed before the checks, so a site that has lost its runner also loses its bonus, and a
  // repeated call does not add a second one.
  RemovePreviousMultiplier(siteName);
  const auto site = AllSites().GetOr(siteName);
  if (!site || !IsStaffed(*site)) return;

  const std::string runnerName = RunnerOf(*site);
  ApplySpecialtySkills(runnerName, siteName);
  const auto bonus = std::make_shared<SpecificGeneratorBonusMultiplier>();
  bonus->AimAt(siteName);
  bonus->Multiplier = RunnersManager::Instance->GetSiteCoinsMultiplier(runnerName);
  bonus->Group = bonus->Tag = BonusTag(siteName);
  GameplayModifiersManager::Instance->ApplyGameplayModifier(bonus);
}

void ExpeditionSitesManager::ApplySpecialtySkills(const std::string& runnerName,
                                                  const std::string& siteName) {
  const RunnersManager& roster = *RunnersManager::Instance;
  const auto runner = roster.GetRunnerModel(runnerName);
  // The skills count only at a site of the runner's own specialty, not merely of its type. The
  // production bonus in ApplyMultipliers does not depend on this match.
  if (!runner || runner->Specialty != ExpeditionsManager::Instance->GetSiteSpeciality(siteName)) return;

  const auto replace = [&](const std::shared_ptr<SpecialtySkill>& skill, int rank) {
    if (!skill) return;
    // Reverting first keeps a skill from counting twice and lets a new rank replace the old one.
    skill->Revert(runnerName);
    skill->Apply(runnerName, siteName, rank);
  };
  replace(roster.GetSkill2(runnerName), roster.GetSkill2Rank(runnerName));
  replace(roster.GetSkill3(runnerName), roster.GetSkill3Rank(runnerName));
}

void ExpeditionSitesManager::ApplySiteMultipliers() {
  // Covers every runner the player owns, since the walk over the sites reverts skills only for
  // runners at a matching site.
  RemoveAllPreviousSpecialtyMultipliers();
  for (const auto& [name, site] : AllSites()) ApplyMultipliers(name);
}

void ExpeditionSitesManager::RemovePreviousMultiplier(const std::string& siteName) {
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(BonusTag(siteName));
}

void ExpeditionSitesManager::RemovePreviousSpecialtyMultiplier(const std::string& runnerName) {
  const RunnersManager& roster = *RunnersManager::Instance;
  if (!roster.GetRunnerModel(runnerName)) return;
  for (const auto& skill : {roster.GetSkill2(runnerName), roster.GetSkill3(runnerName)}) {
    if (skill) skill->Revert(runnerName);
  }
}

void ExpeditionSitesManager::RemoveAllPreviousSpecialtyMultipliers() {
  for (const auto& runner : RunnersManager::Instance->UserRunners) {
    RemovePreviousSpecialtyMultiplier(runner->RunnerName);
  }
}

void ExpeditionSitesManager::SoftReset() {
  for (const auto& [name, site] : AllSites()) RemovePreviousMultiplier(name);
}

void ExpeditionSitesManager::AutomateGeneration(const std::string& runnerName, const std::string& siteName) {
  const auto runner = RunnersManager::Instance->GetRunnerUserModel(runnerName);
  // The level itself counts: with an AutomationLevel of 10, level 10 automates and level 9 does
  // not. A runner missing from the roster turns automation off.
  if (runner && runner->Level >= ExpeditionsManager::Instance->GetSiteAutomationLevel(siteName)) {
    GeneratorManager::Instance->AutomateGeneration(siteName);
  } else {
    GeneratorManager::Instance->DeautomateGeneration(siteName);
  }
}

void ExpeditionSitesManager::ApplySiteAutomation() {
  for (const auto& [name, site] : AllSites()) {
    if (IsStaffed(*site)) {
      AutomateGeneration(RunnerOf(*site), name);
    } else {
      GeneratorManager::Instance->DeautomateGeneration(name);
    }
  }
}

void ExpeditionSitesManager::UpdateSites(const std::string& runnerName) {
  for (const auto& [name, site] : AllSites()) {
    if (!WorksAt(runnerName, *site)) continue;
    ApplyMultipliers(name);
    AutomateGeneration(runnerName, name);
  }
}

void ExpeditionSitesManager::GearUpgraded(const std::string& instanceId) {
  const auto item =
      PlayerManager::Instance->GetPlayerItemById(instanceId, GameModeManager::CurrentGameMode());
  if (item) UpdateSites(item->Data.GetOr(GearModifier::RUNNER_KEY).ToText());
}

GeneratorList ExpeditionSitesManager::GetSitesByType(int type) const {
  GeneratorList sites;
  for (const auto& [name, site] : AllSites()) {
    if (type != 0 && ExpeditionsManager::Instance->GetSiteType(name) != type) continue;
    if (auto generator = GeneratorManager::Instance->GetGeneratorByName(name))
      sites.push_back(std::move(generator));
  }
  return sites;
}

// Counts from the expedition's own list, which is filled when it becomes the current one, so the
// result is 0 before then. Here type 0 does not select everything.
int ExpeditionSitesManager::GetSitesByTypeInExpedition(int type, int expeditionId) const {
  const auto expedition = ExpeditionsManager::Instance->GetExpedition(expeditionId);
  if (!expedition) return 0;
  return static_cast<int>(std::ranges::count_if(expedition->Sites, [&](const auto& site) {
    return ExpeditionsManager::TypeOfSpecialty(site->Specialty) == type;
  }));
}

bool ExpeditionSitesManager::IsSiteUnlockable(const std::string& siteName) const {
  const std::optional<SiteName> name = SiteName::Parse(siteName);
  if (!name || !GeneratorManager::Instance->GetGeneratorByName(siteName)) {
    Log::Error("Site not found: '" + siteName + "'!");
    return false;
  }
  // Number 1 has no predecessor. For "Clover_3" the answer is whether "Clover_2" is owned; what
  // the site costs plays no part.
  return name->Number == 1 || IsSiteUnlocked(name->Previous());
}

bool ExpeditionSitesManager::IsSiteUnlocked(const std::string& siteName) const {
  const auto site = AllSites().GetOr(siteName);
  // Being listed in the user is not enough: an amount of 0 counts as locked.
  return site && site->Amount > 0;
}

// The run is not looked at, so the caller must have made sure that it was won. The purchase and
// the first Generate come before the user is persisted, and the site's name is left for the unlock
// display last.
std::optional<TransactionResultModel> ExpeditionSitesManager::UnlockSiteByRunning(
    const std::shared_ptr<RunModel>&, const std::string& siteName) {
  GeneratorManager::Instance->PurchaseGenerator(siteName, 1, true);
  SiteUnlocked(siteName, "Run");
  GeneratorManager::Instance->Generate(siteName);
  IdleUserManager::Instance->PersistUser(false);
  SetUnlockedSiteByRunning(siteName);
  return std::nullopt;
}

void ExpeditionSitesManager::SiteUnlocked(const std::string& site, const std::string& method) const {
  AnalyticsManager::TrackCustomEvent("SiteUnlocked", {{"SiteId", site}, {"Method", method}});
}

void ExpeditionSitesManager::SetUnlockedSiteByRunning(const std::string& site) {
  PlayerManager::Instance->SetPlayerData(SITE_UNLOCKED_KEY, site, GameModeManager::CurrentGameMode());
}

}  // namespace Zund

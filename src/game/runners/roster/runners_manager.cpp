/*
 * Loads the runner tables and the player's saved roster, answers look-ups by name, and carries out
 * level-ups, tier-ups and unlocks. Loading checks each stored runner against the tables, so the
 * rest of the code can expect a definition and a rarity row behind an owned record. An upgrade
 * takes its price from the record's current level or tier, then deducts it, changes the record,
 * and only then raises events. New runners arrive through the items-added event: a token for a
 * runner not yet owned creates the record.
 */
#include "game/runners/roster/runners_manager.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {

REGISTER_TYPE(RunnersManager);

namespace {

// These two keys serve both the read at loading and the write at saving. Changing one leaves
// existing players' data under the old key, and they would start as if nothing were stored.
constexpr char RUNNERS_KEY[] = "runners";
constexpr char TEAM_KEY[] = "team";
constexpr char LEVEL_UP_ORIGIN[] = "LevelUpRunner";
constexpr char TIER_UP_ORIGIN[] = "TierUpRunner";

// Works on definitions and on player records alike, since both carry RunnerName. If a name occurs
// twice, the first entry wins.
template <class List>
auto FindNamed(const List& list, std::string_view name) {
  return FirstWhere(list, [&](const auto& runner) { return runner->RunnerName == name; });
}

// Turns a failed look-up into an exception that names the runner. The reference stays valid only
// while some list still holds the object, because the shared pointer passed in is usually a
// temporary.
template <class T>
T& Require(const std::shared_ptr<T>& found, std::string_view name, std::string_view problem) {
  if (!found) throw std::invalid_argument(fmt::format("The runner '{}' {}", name, problem));
  return *found;
}

}  // namespace

// The first subscription is how runners join during play: any items the player gains pass through
// CheckNewTokens.
void RunnersManager::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(PlayerManager::OnItemsAdded, &RunnersManager::CheckNewTokens);
  ListenWhileEnabled(ExpeditionSitesManager::OnRunnerAssigned, &RunnersManager::RunnerAssigned);
}

// The order matters. LoadUserRunners tests stored names against both tables, and a new player's
// first runner takes its tier from its rarity row, so the tables must be there before it.
// FinishedLoading comes last, when the bonuses are already in force.
void RunnersManager::StartLoading() {
  RunnerRarities = ConfigHelper::LoadRows<RunnerRarityModel>(RunnerRarityModel::TABLE);
  Runners = ConfigHelper::LoadRows<RunnerModel>(RunnerModel::TABLE);
  LoadScoutingTables();
  LoadUserRunners();
  LoadTeam();
  LoadFamilies();
  ReportMissingGear();
  RestartBonuses();
  FinishedLoading(true);
}

// A player with nothing stored gets the first runner. Otherwise the records are split: playable
// ones go into UserRunners, the others are set aside, where look-ups do not find them and they
// count as not owned.
void RunnersManager::LoadUserRunners() {
  const auto stored = StoredData::Read<UserRunnerList>(RUNNERS_KEY);
  if (!stored) return CreateInitialRunners();

  UserRunners.clear();
  for (const Record& runner : *stored) {
    if (!runner) continue;
    (IsPlayable(runner->RunnerName) ? UserRunners : _unresolvedRunners).push_back(runner);
  }
}

// Both rows are needed: without the rarity row there would be no tiers, and so no starting tier,
// price or level cap.
bool RunnersManager::IsPlayable(const std::string& name) const {
  const auto runner = GetRunnerModel(name);
  if (runner && GetRunnerRarity(runner->Rarity)) return true;
  LogHelper::LogError(fmt::format("The runner '{}', or its rarity, is not in the tables", name));
  return false;
}

// Names are taken as stored, without a check against UserRunners, so looking up a team member's
// record can give null.
void RunnersManager::LoadTeam() {
  const auto stored = StoredData::Read<std::vector<std::string>>(TEAM_KEY);
  TeamRunners = stored ? *stored : std::vector<std::string>();
}

// The set-aside records are appended to a copy of the list, so they stay out of play yet are
// written back. If a later table knows the runner again, the next load returns it with its level,
// tier and gear.
void RunnersManager::SaveRunners() {
  UserRunnerList all = UserRunners;
  all.insert(all.end(), _unresolvedRunners.begin(), _unresolvedRunners.end());
  PlayerManager::Instance->SetPlayerData(RUNNERS_KEY, JsonHelper::SerializeObject(all, false),
                                         GameModeManager::CurrentGameMode());
  SaveFamilies();
}

// Walks the team backwards: given front runner A, then B and C, it stores C, B, A. A caller that
// passes a list already in slot order would flip the team.
void RunnersManager::SaveTeam(const UserRunnerList& team) {
  TeamRunners.clear();
  for (auto runner = team.rbegin(); runner != team.rend(); ++runner)
    TeamRunners.push_back((*runner)->RunnerName);
  PlayerManager::Instance->SetPlayerData(TEAM_KEY, JsonHelper::SerializeObject(TeamRunners, false),
                                         GameModeManager::CurrentGameMode());
}

std::shared_ptr<RunnerModel> RunnersManager::GetRunnerModel(std::string_view name) const {
  return FindNamed(Runners, name);
}

RunnersManager::Record RunnersManager::GetRunnerUserModel(std::string_view name) const {
  return FindNamed(UserRunners, name);
}

std::shared_ptr<RunnerRarityModel> RunnersManager::GetRunnerRarity(int rarity) const {
  return FirstWhere(RunnerRarities, [&](const auto& row) { return row->Rarity == rarity; });
}

std::shared_ptr<RunnerRarityModel> RunnersManager::GetRunnerRarity(RarityType rarity) const {
  return GetRunnerRarity(static_cast<int>(rarity));
}

const RunnerModel& RunnersManager::Definition(std::string_view name) const {
  return Require(GetRunnerModel(name), name, "is not in the table");
}

// The method is const, but the record it returns is not: LevelUp and TierUp change the player's
// data through this reference.
RunnerUserModel& RunnersManager::OwnedRecord(std::string_view name) const {
  return Require(GetRunnerUserModel(name), name, "is not owned");
}

const RunnerRarityModel& RunnersManager::RarityOf(std::string_view name) const {
  return Require(GetRunnerRarity(Definition(name).Rarity), name, "has a rarity that is not in the table");
}

// Keeps the order of unlocking, so entry i belongs to entry i of UserRunners.
RunnerList RunnersManager::GetOwnedRunners() const {
  RunnerList owned;
  for (const Record& runner : UserRunners) owned.push_back(GetRunnerModel(runner->RunnerName));
  return owned;
}

RunnerList RunnersManager::GetRunnersByType(RunnerType type) const {
  RunnerList runners = Runners;
  std::erase_if(runners, [&](const auto& runner) { return runner->Type != type; });
  return runners;
}

RunnerType RunnersManager::GetRunnerType(std::string_view name) const { return Definition(name).Type; }

int RunnersManager::GetRunnerSpeciality(std::string_view name) const { return Definition(name).Specialty; }

// Sorts in descending order of site multiplier, times the rank of the second skill when the
// specialty matches. A matching runner with multiplier 3 and rank 2 scores 6 and precedes a
// non-matching one with multiplier 4. Runners not owned score 0, and the stable sort keeps ties in
// table order.
RunnerList RunnersManager::GetRunnersByTypeSorted(int type, int specialty) const {
  RunnerList runners = GetRunnersByType(static_cast<RunnerType>(type));
  std::ranges::stable_sort(runners, std::greater(), [&](const auto& runner) {
    const int skillFactor = runner->Specialty == specialty ? GetSkill2Rank(runner->RunnerName) : 1;
    return GetSiteCoinsMultiplier(runner->RunnerName) * skillFactor;
  });
  return runners;
}

// Drops the runners without a record and keeps the sorted order of the rest.
UserRunnerList RunnersManager::GetUserRunnersByTypeSorted(int type, int specialty) const {
  UserRunnerList owned;
  for (const auto& runner : GetRunnersByTypeSorted(type, specialty)) {
    if (Record record = GetRunnerUserModel(runner->RunnerName)) owned.push_back(std::move(record));
  }
  return owned;
}

// With a MaxLevel of 10, a runner at level 9 still gets a price, the one that leads to 10, and at
// level 10 gets null. A tier that its rarity lacks also gives null.
std::shared_ptr<CurrencyCost> RunnersManager::GetLevelUpCost(const std::string& name) const {
  const RunnerUserModel& record = OwnedRecord(name);
  const RunnerTier* tier = RarityOf(name).FindTier(record.Tier);
  if (!tier || record.Level >= tier->MaxLevel) return nullptr;

  return std::make_shared<CurrencyCost>("soft", Definition(name).LevelUpPrice(record.Level));
}

// The token cost is stored on the tier being left, not on the one being reached. The last entry of
// Tiers is recognised by its address, so FindTier has to return a pointer into that same vector.
std::shared_ptr<ItemCost> RunnersManager::GetTierUpCost(const std::string& name) const {
  const RunnerRarityModel& rarity = RarityOf(name);
  const RunnerTier* tier = rarity.FindTier(OwnedRecord(name).Tier);
  if (!tier || tier == &rarity.Tiers.back()) return nullptr;
  return std::make_shared<ItemCost>(std::string(TOKEN_PREFIX) + name, tier->TokenCost);
}

// The price must be fetched before the level changes, since it depends on the current level; the
// same object later supplies the amount for analytics.
bool RunnersManager::LevelUp(const std::string& name) {
  const auto price = GetLevelUpCost(name);
  if (!price || !price->HasEnough()) return false;
  price->DeductCost(LEVEL_UP_ORIGIN, true);

  RunnerUserModel& record = OwnedRecord(name);
  ++record.Level;
  OnLevelUp.Raise(record.RunnerName);
  // Has to follow the increment, because it compares the rank levels with the level just reached.
  CheckSkillRankUp(record.RunnerName);
  AnalyticsManager::TrackCustomEvent("Spend_soft", {{"value", price->Amount}, {"Origin", LEVEL_UP_ORIGIN}});
  TrackLevelpRunner(record.RunnerName, price->Amount, record.Level);
  // The player chose to pay for it, so it outlasts a crash, with the price.
  PlayerManager::Instance->SaveSoon();
  return true;
}

// Only the tier changes; the level is kept, and the new tier's MaxLevel becomes its cap.
bool RunnersManager::TierUp(const std::string& name) {
  const auto price = GetTierUpCost(name);
  if (!price || !price->HasEnough()) return false;
  price->DeductCost(TIER_UP_ORIGIN, true);

  RunnerUserModel& record = OwnedRecord(name);
  ++record.Tier;
  OnTierUp.Raise(record.RunnerName);
  TrackTierUpRunner(record.RunnerName, price->Amount, record.Tier);
  PlayerManager::Instance->SaveSoon();
  return true;
}

// Announces a rank only when the current level equals its threshold exactly. With ranks at 5 and
// 10, going from 4 to 5 raises the event once and going from 5 to 6 raises nothing. It must
// therefore run once per single level gained: after a jump from 4 to 6 the rank at 5 would go
// unannounced.
void RunnersManager::CheckSkillRankUp(const std::string& name) {
  const int level = OwnedRecord(name).Level;
  const auto announce = [&](const std::vector<int>& ranks, Event<std::string>& event) {
    for (const int rankLevel : ranks) {
      if (rankLevel == level) event.Raise(name);
    }
  };
  const RunnerModel& runner = Definition(name);
  announce(runner.Skill1Ranks, OnSkill1RankUp);
  announce(runner.Skill2Ranks, OnSkill2RankUp);
  announce(runner.Skill3Ranks, OnSkill3RankUp);
}

void RunnersManager::CheckNewTokens(const PlayerItems& items) {
  for (const auto& item : items) {
    if (item->Class != TOKEN_CLASS) continue;
    // The prefix is cut off by length, so "token_Wren_Tallow" gives "Wren_Tallow". The minimum
    // keeps substr from throwing on a name shorter than the prefix.
    const std::string name = item->Name.substr(std::min(TOKEN_PREFIX.size(), item->Name.size()));
    // A second token of the same runner in one batch finds the record that the first one created,
    // so the runner joins once.
    if (!GetRunnerUserModel(name)) UnlockRunner(name, true, true);
  }
}

// Does not test whether the runner is already owned; the caller must, or the roster gets a second
// record.
void RunnersManager::UnlockRunner(const std::string& name, bool rewarded, bool sendUnlockEvent) {
  if (!IsPlayable(name)) return;
  const auto record = std::make_shared<RunnerUserModel>();
  record->RunnerName = name;
  record->Level = 1;
  record->Tier = RarityOf(name).InitTier;
  // The record joins the roster before the event is raised, so listeners can already look the
  // runner up.
  UserRunners.push_back(record);
  if (rewarded) _rewardedRunners.push_back(record);
  if (sendUnlockEvent) OnUnlockRunner.Raise(name);
  TrackTierUpRunner(name, 0, 1);
}

void RunnersManager::CreateInitialRunners() {
  UserRunners.clear();
  UnlockRunner(FIRST_RUNNER, false, false);
}

// Takes the oldest entry, so runners are presented in the order they joined; an empty queue is
// left alone.
void RunnersManager::RemoveRewardedRunner() {
  if (!_rewardedRunners.empty()) _rewardedRunners.erase(_rewardedRunners.begin());
}

// The duplicate test compares pointers, which works because the queue shares its records with
// UserRunners. A name that is not owned is ignored.
void RunnersManager::AddRewardedRunner(const std::string& name) {
  const auto record = GetRunnerUserModel(name);
  if (record && std::ranges::find(_rewardedRunners, record) == _rewardedRunners.end())
    _rewardedRunners.push_back(record);
}

void RunnersManager::SoftReset() {
  RemoveFamilyBonuses();
  RemoveGearBonuses();
}

void RunnersManager::RestartBonuses() {
  ApplyFamiliesBonuses();
  ApplyGearBonuses();
}

void RunnersManager::TrackTierUpRunner(const std::string& name, int cost, int tier) const {
  AnalyticsManager::TrackCustomEvent("TierUpRunner",
                                     {{"ItemName", name}, {"CostTokens", cost}, {"NewTier", tier}});
}

void RunnersManager::TrackLevelpRunner(const std::string& name, int cost, int level) const {
  AnalyticsManager::TrackCustomEvent("LevelUpRunner",
                                     {{"ItemName", name}, {"CostSoft", cost}, {"Level", level}});
}

}  // namespace Zund

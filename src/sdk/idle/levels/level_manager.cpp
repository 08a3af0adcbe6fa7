/*
 * Turns earned points into progress, and claimed progress into levels. StartLoading reads the
 * level table and starts listening to balance changes; from then on EarningsChanged feeds the
 * progress stat, and ClaimLevel pays out, raises the level stat and resets the progress. Level and
 * progress live in the idle user's saved stats, and goals are computed on demand from the level.
 */
#include "sdk/idle/levels/level_manager.h"

#include <cmath>

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(LevelManager);
REGISTER_TABLE(levels, LevelModel);

namespace {

std::shared_ptr<SavedStatModel> LevelStat() {
  return IdleUserManager::Instance->GetSavedStat(IdleUserManager::LEVEL_SAVED_STAT);
}

int Resolve(int level) {
  return level == LevelManager::CURRENT_LEVEL ? static_cast<int>(LevelStat()->Game) : level;
}

void ReportHighestLevel(double level) {
  AnalyticsManager::TrackCustomEvent("levelUp", {{"newMaxLevel", level}});
  const std::string& mode = GameModeManager::CurrentGameMode();
  const Ref<LimitedTimeEventsManager> events = LimitedTimeEventsManager::Instance;
  if (mode != GameModeConstants::LIMITED_TIME_EVENT || !events || !events->ActiveEvent()) return;
  PlayerManager::Instance->SetCounter(CountersConstants::LTE_MAX_LEVEL_REACHED, static_cast<int>(level),
                                      mode);
}

}  // namespace

void LevelModel::Describe(Fields<LevelModel>& fields) {
  fields.Required("LevelBase", &LevelModel::LevelBase)
      .Required("LevelGrowth", &LevelModel::LevelGrowth)
      .Optional("HardResetLevelBase", &LevelModel::HardResetLevelBase)
      .Optional("HardResetLevelGrowth", &LevelModel::HardResetLevelGrowth)
      .Optional("LevelRewards", &LevelModel::LevelRewards);
}

void LevelManager::StartLoading() {
  const std::string table = LimitedTimeEventsManager::GetConfigurationMapping("levels", true);
  // Without a table the model keeps its zeros, goals come out as 0, and loading still finishes.
  if (const auto model = ConfigHelper::LoadConfig<LevelModel>(table)) _model = *model;
  Listen(ResourceManager::OnResourceBalanceChanged, &LevelManager::EarningsChanged);
  FinishedLoading(true);
}

void LevelManager::EarningsChanged(const std::string& resourceName, double delta) {
  // Spending does not lower the progress: earning 50 and then spending 30 leaves it 50 higher.
  if (resourceName != ResourceManager::POINTS || delta <= 0) return;
  IdleUserManager::Instance->UpdateSavedStat(IdleUserManager::PROGRESS_SAVED_STAT, delta, true);
}

double LevelManager::GetLevelGoal(int forLevel) const {
  // Grows geometrically from level 0: a base of 100 and a growth of 1.5 give 100, 150 and 225 for
  // levels 0 to 2.
  return _model.LevelBase * std::pow(_model.LevelGrowth, Resolve(forLevel));
}

std::shared_ptr<ITransaction> LevelManager::GetRewardForCurrentLevel() const {
  return GetRewardForLevel(Resolve(CURRENT_LEVEL));
}

std::shared_ptr<ITransaction> LevelManager::GetRewardForLevel(int level) const {
  // CURRENT_LEVEL is not resolved here and, being negative, gives null, so callers resolve it
  // first.
  return level >= 0 && level < Count(_model.LevelRewards) ? _model.LevelRewards[level] : nullptr;
}

// Does not compare the progress with the goal; the caller has to do that, as LevelGoalDialog does.
void LevelManager::ClaimLevel(const RewardCallback& callback, int forLevel) {
  const auto level = LevelStat();
  const double highestBefore = level->AllMax;
  if (level->Game == highestBefore) {
    // Has to run before the level stat rises, since GetLevelGoal() takes the current level.
    // `forLevel` affects only the reward, not these points.
    ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, GetLevelGoal(), true);
    if (const auto reward = GetRewardForLevel(Resolve(forLevel))) {
      Call(callback, reward->ApplyTransaction("LevelWon", true));
    }
  }

  IdleUserManager& user = *IdleUserManager::Instance;
  user.UpdateSavedStat(IdleUserManager::LEVEL_SAVED_STAT, 1, false);
  if (level->AllMax > highestBefore) ReportHighestLevel(level->AllMax);
  // Comes after the payout, so that the points paid above do not count towards the next goal.
  user.ResetGameSavedStat(IdleUserManager::PROGRESS_SAVED_STAT);
  OnNewLevelReached.Raise();
  user.PersistUser(true);
}

}  // namespace KolbrinSdk

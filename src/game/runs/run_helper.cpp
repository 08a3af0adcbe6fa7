/*
 * Keeps the current run, what to do when it is won and the site it unlocks in one shared state,
 * and answers questions about them. SetRun fills that state and then announces it; the getters and
 * HandleRunWon read it without clearing it. The danger figures are worked out on each call from
 * the run's base values and the player's multipliers.
 */
#include "game/runs/run_helper.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/idle/modifiers/zund_modifiers_model.h"

namespace Zund {

namespace {

// SetRun replaces the first three together. ChallengeGlobalReward is set separately and survives a
// new SetRun.
struct RunHandOver {
  std::shared_ptr<RunModel> Run;
  RunHelper::RunWon RunWon;
  std::string Site;
  RunHelper::Reward ChallengeGlobalReward;
};

RunHandOver& State() { return LaunchState<RunHandOver>(); }

// The member pointers choose which base figure and which multiplier table are combined: a base of
// 2 with a result of 1.5 gives 3. It throws while no run is set, where ActiveRun would return
// null.
double Danger(double RunModel::* base, MultiplierTable ZundModifiersModel::* table) {
  if (!State().Run) throw std::logic_error("No run has been set");
  return (*State().Run).*base * ((*ZundModifiersModel::Instance).*table).Result();
}

}  // namespace

void RunHelper::SetRun(std::shared_ptr<RunModel> run, RunWon runWon, std::string unlockingSite) {
  State().Run = std::move(run);
  State().RunWon = std::move(runWon);
  State().Site = std::move(unlockingSite);
  // Raised last, so that listeners find the run, its win action and its site already in agreement.
  OnRunSet.Raise();
}

std::shared_ptr<RunModel> RunHelper::ActiveRun() { return State().Run; }

// Also false when no run is set, as the cast of a null pointer gives null.
bool RunHelper::IsChallenge() { return dynamic_cast<const ChallengeModel*>(State().Run.get()) != nullptr; }

std::string RunHelper::SiteToUnlock() { return State().Site; }

RunHelper::Reward RunHelper::HandleRunWon() {
  // Called through a copy, so the function stays alive even if the win itself leads to another
  // SetRun. An empty function counts as a win that pays nothing.
  const RunWon runWon = State().RunWon;
  return runWon ? runWon() : std::nullopt;
}

// Reads the run and site at the time of the win, so both must still be the ones that were raced.
RunHelper::Reward RunHelper::WonUnlockingSite() {
  return ExpeditionSitesManager::Instance->UnlockSiteByRunning(ActiveRun(), SiteToUnlock());
}

RunHelper::Reward RunHelper::CompleteChallenge() { return ExpeditionsManager::Instance->CompleteChallenge(); }

RunHelper::Reward RunHelper::GetChallengeGlobalReward() { return State().ChallengeGlobalReward; }

void RunHelper::SetChallengeGlobalReward(Reward reward) { State().ChallengeGlobalReward = std::move(reward); }

double RunHelper::GetMonsterSpeed() {
  return Danger(&RunModel::MonsterSpeed, &ZundModifiersModel::MonsterSpeedMultipliersByGroup);
}

double RunHelper::GetMonsterDamage() {
  return Danger(&RunModel::MonsterDamage, &ZundModifiersModel::MonsterDamageMultipliersByGroup);
}

double RunHelper::GetTrapDifficulty() {
  return Danger(&RunModel::TrapDifficulty, &ZundModifiersModel::TrapDifficultyMultipliersByGroup);
}

double RunHelper::GetTrapDamage() {
  return Danger(&RunModel::TrapDamage, &ZundModifiersModel::TrapDamageMultipliersByGroup);
}

}  // namespace Zund

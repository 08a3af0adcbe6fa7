// The race: distance, the monster, traps and the result.

#include "game/runners/roster/runners_manager.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/race/run_visualization.h"

namespace Zund {

namespace {

double BaseSpeed(const RunRunnerModel& runner, const RunModel& run) {
  return RunnersManager::Instance->GetSpeedForRun(runner.Name(), runner.RunnerUserModel, run);
}

}  // namespace

double RunController::GetRunnerSpeedInRun(const RunRunnerModel& runner) const {
  double speed = BaseSpeed(runner, *_currentRun);
  for (const auto& buff : runner.Buffs) {
    if (buff->Acts(BuffType::SPEED)) speed *= 1 + buff->Power;
    if (buff->Acts(BuffType::SPEED_AMOUNT)) speed += buff->Power;
  }
  return speed;
}

double RunController::GetTeamSpeedInRun(const RunTeam& team, const BuffList& partyBuffs) const {
  double speed = 0;
  double factor = 1;
  for (const auto& runner : team) speed += GetRunnerSpeedInRun(*runner);
  for (const auto& buff : partyBuffs) {
    if (buff->Acts(BuffType::SPEED)) factor *= 1 + buff->Power;
    if (buff->Acts(BuffType::SPEED_AMOUNT)) speed += buff->Power;
  }
  return speed * factor;
}

double RunController::GetTeamSpeed(TeamType team) const {
  double speed = 0;
  for (const auto& runner : TeamOf(team)) speed += BaseSpeed(*runner, *_currentRun);
  return speed;
}

double RunController::GetDodgeOdds(TeamType team) const {
  const double difficulty = RunHelper::GetTrapDifficulty();
  return difficulty > 0 ? std::min(GetTeamSpeed(team) / difficulty, 1.0) : 1;
}

Routine RunController::Run() {
  CalculateRunState();
  while (_runState == RunState::RUNNING) {
    co_await NextFrame();
    RunCoreLoop();
    _lastRunTime = Time::Game();
  }
  for (const TeamType team : {TeamType::PLAYER, TeamType::ENEMY}) SpareAtTheLine(team);
  Visualization->FinishRun(_runState, Guard(&RunController::OnFinishRun));
}

void RunController::RunCoreLoop() {
  const bool hasEnemy = _currentRun->HasEnemyTeam;
  const double speed = Advance(TeamType::PLAYER);
  const double enemySpeed = hasEnemy ? Advance(TeamType::ENEMY) : 0;
  CalculateRunState();
  if (_runState != RunState::RUNNING || !_currentRun->HasMonster) return;
  HandleMonster(TeamType::PLAYER, speed);
  if (hasEnemy) HandleMonster(TeamType::ENEMY, enemySpeed);
}

// Gives the speed at which the team ran.
double RunController::Advance(TeamType team) {
  CheckSkills(team);
  RemoveInactiveTemporaryBuffs(team);
  const double speed = GetTeamSpeedInRun(TeamOf(team), BuffsOf(team));
  if (_updateGoal || team == TeamType::ENEMY)
    ParamsOf(team).CurrentMeters += (Time::Game() - _lastRunTime) * speed;
  return speed;
}

// A later test overrules an earlier one, which settles ties.
void RunController::CalculateRunState() {
  if (_forceState) return;
  _runState = RunState::RUNNING;
  if (_teamParams.CurrentMeters >= TargetMeters()) _runState = RunState::PLAYER_WON;
  if (_teamParams.IsOut()) _runState = RunState::PLAYER_LOST;
  if (!_currentRun->HasEnemyTeam) return;
  if (_enemyParams.CurrentMeters >= TargetMeters()) _runState = RunState::ENEMY_WON;
  if (_enemyParams.IsOut()) _runState = RunState::ENEMY_LOST;
}

double RunController::MonsterInterval(double teamSpeedInRun) const {
  const double monsterSpeed = RunHelper::GetMonsterSpeed();
  if (monsterSpeed <= 0) return std::numeric_limits<double>::infinity();
  return teamSpeedInRun / monsterSpeed * _currentRun->MonsterDamageInterval;
}

void RunController::HandleMonster(TeamType team, double teamSpeedInRun) {
  if (MonsterDisabled) return;
  double pace = 1;
  for (const auto& buff : BuffsOf(team)) {
    if (buff->Type == BuffType::MONSTER_SPEED) pace += buff->Power;
  }
  TeamRunParameters& params = ParamsOf(team);
  params.MonsterTimer += pace * Time::Delta();
  params.RealMonsterDamageInterval = MonsterInterval(teamSpeedInRun);
  if (params.MonsterTimer <= params.RealMonsterDamageInterval) return;
  params.MonsterTimer = 0;
  Visualization->DoMonsterAttack(team, Guard(&RunController::OnMonsterAttackAnimationPeak));
}

// A blow still in flight when the race was decided misses a team that has reached the far stones, so that
// whoever was standing at the line is still standing on the result screen.
bool RunController::HasCrossedTheLine(TeamType team) {
  return _runState != RunState::RUNNING && ParamsOf(team).CurrentMeters >= TargetMeters();
}

// The view no longer shows a fall that it had yet to show when the team reached the stones, so the runner
// crosses the line standing, and is counted as standing.
void RunController::SpareAtTheLine(TeamType team) {
  TeamRunParameters& params = ParamsOf(team);
  if (!HasCrossedTheLine(team) || params.IsOut() || !std::exchange(params.FrontRunnerFalls, false)) return;
  TeamOf(team)[params.FrontRunnerIndex]->Hp = params.HpBeforeFall;
}

// Peaks may land late: after the team is out, or even after the run was left.
bool RunController::IsRacing(TeamType team) {
  const bool started = _runState != RunState::NONE && _runState != RunState::PREPARATIION;
  return started && !ParamsOf(team).IsOut();
}

void RunController::OnMonsterAttackAnimationPeak(TeamType team) {
  if (!IsRacing(team) || HasCrossedTheLine(team)) return;
  TeamRunParameters& params = ParamsOf(team);
  const std::shared_ptr<RunRunnerModel> last = TeamOf(team)[params.LastRunnerIndex];
  const auto protects = [](const auto& buff) { return buff->Acts(BuffType::INVULNERABILITY); };
  if (std::ranges::none_of(BuffsOf(team), protects)) {
    const double damage = RunHelper::GetMonsterDamage();
    OnRunnerDamaged.Raise(last->Damage(damage, BuffsOf(team)) ? -damage : 0, last->Name(), team);
  }
  if (last->IsAlive()) return Visualization->DoLastRunnerDamaged(team);
  ReportDeath(team, params.LastRunnerIndex);
  --params.LastRunnerIndex;
  Visualization->DoLastRunnerDead(team);
}

void RunController::OnTrapEncountered(const Ref<Node>& trap, TeamType team, bool isBroken) {
  if (_runState != RunState::RUNNING || !IsRacing(team)) return;
  const float roll = Random::Float();
  if (!isBroken) Visualization->DoTrapAnimation(team);
  if (_teamDodgeOdds > roll || TrapsDisabled) {
    Visualization->DoFrontRunnerDodge(Guard(&RunController::OnTrapDodgeAnimationPeak), team);
    return OnTrapResolved.Raise(trap, true, team);
  }
  const bool harmed = SpringTrap(team, isBroken);
  OnTrapResolved.Raise(trap, !harmed, team);
}

// True when the front runner took the damage.
bool RunController::SpringTrap(TeamType team, bool isBroken) {
  TeamRunParameters& params = ParamsOf(team);
  RunRunnerModel& front = *TeamOf(team)[params.FrontRunnerIndex];
  const double damage = RunHelper::GetTrapDamage();
  const double hpBefore = front.Hp;
  const bool harmed = !isBroken && front.Damage(damage, BuffsOf(team));
  params.LastTrapDamage = harmed ? damage : 0;

  if (!front.IsAlive()) {
    FellFrontRunner(team, hpBefore);
  } else if (isBroken) {
    Visualization->DoFrontRunnerDodge(Guard(&RunController::OnTrapHitAnimationPeak), team);
  } else {
    Visualization->DoFrontRunnerDamaged(Guard(&RunController::OnTrapHitAnimationPeak), team);
  }
  return harmed;
}

void RunController::FellFrontRunner(TeamType team, double hpBefore) {
  ParamsOf(team).FrontRunnerFalls = true;
  ParamsOf(team).HpBeforeFall = hpBefore;
  Visualization->DoFrontRunnerDead(Guard(&RunController::OnTrapHitAnimationPeak), team);
}

// Only a death that the view has shown takes the runner out. One whose health a skill has drained since the
// trap sprang runs on to the next, or the two would disagree about who is in front.
void RunController::OnTrapHitAnimationPeak(TeamType team) {
  if (!IsRacing(team)) return;
  TeamRunParameters& params = ParamsOf(team);
  if (!std::exchange(params.FrontRunnerFalls, false)) {
    const double change = params.LastTrapDamage > 0 ? -params.LastTrapDamage : 0;
    return OnRunnerDamaged.Raise(change, TeamOf(team)[params.FrontRunnerIndex]->Name(), team);
  }
  ReportDeath(team, params.FrontRunnerIndex);
  ++params.FrontRunnerIndex;
}

void RunController::ReportDeath(TeamType team, int index) {
  RemoveFirst(ParamsOf(team).SkillsExecutionList, index);
  OnRunnerDead.Raise(TeamOf(team)[index]->Name(), team);
}

void RunController::KillFirstRunner(TeamType team) {
  if (_runState != RunState::RUNNING || !IsRacing(team)) return;
  TeamOf(team)[ParamsOf(team).FrontRunnerIndex]->ForceDie();
  FellFrontRunner(team, 0);
}

void RunController::KillLastRunner(TeamType team) {
  if (_runState != RunState::RUNNING || !IsRacing(team)) return;
  TeamOf(team)[ParamsOf(team).LastRunnerIndex]->ForceDie();
  OnMonsterAttackAnimationPeak(team);
}

}  // namespace Zund

/*
 * Plays one team's part of a run in 3D, turning the distance between runners and traps into
 * animations and callbacks. Load has to come before StartRun, which reads the loaded run, and
 * Clear hands the runners back. Update moves the path first, then checks each runner against the
 * trap ahead and the one it has passed. Harm to the front runner is only flagged when scheduled,
 * and PassTrap plays it once that runner is beyond the trap. The front and last indices bound the
 * runners still racing, and the monster's place is computed from them.
 */
#include "game/runs/view/team_view.h"

#include "engine/assets/template.h"
#include "game/runners/character/runner.h"
#include "game/runs/cameras/team_camera.h"
#include "game/runs/view/monster.h"
#include "game/runs/view/path/run_trap.h"
#include "game/runs/view/run_stage.h"
#include "game/runs/view/run_theme.h"
#include "game/shell/poolable_particle_system.h"

namespace Zund {
namespace {

using namespace RunStage;

constexpr float HIT_HEIGHT = 0.7f;
// How far into the exit portal's piece its gate stands.
constexpr float GATE_DEPTH = 2.6f;

bool IsStanding(const Runner& runner) { return !runner.Dead && !runner.MarkedForDeath; }

// An effect on a runner that is switched off would wait there, and play when it is next shown.
void GiveBackWithEffects(const Runner& runner) {
  for (const auto& effect : runner.PositionTransform->GetAllInChildren<PoolableParticleSystem>(Search::All)) {
    GiveBack(*effect);
  }
  GiveBack(runner);
}

}  // namespace

void TeamView::Load(std::shared_ptr<RunModel> run, const RunTheme& theme,
                    RunVisualization::TrapEncountered trapEncountered) {
  _run = std::move(run);
  _trapEncountered = std::move(trapEncountered);
  _path.Fill(theme);
  _scenery.Load(theme.Limits, theme, {"TorchForest"});
}

void TeamView::StartRun(const RunTeam& runners, const Template& monsterTemplate) {
  _runFinished = false;
  for (const auto& record : runners) {
    // The count is taken before the runner is added, so the order starts at 0. The third runner
    // gets order 2 and stands at z = -2 * RUNNERS_SEPARATION.
    const int order = Count(_runners);
    const Vec3 place{0, HeightOf(_team), -order * RUNNERS_SEPARATION};
    const Ref<Runner> runner = _runners.emplace_back(Take(record->Name(), place)->Get<Runner>());
    runner->InitializeForRun(*record->RunnerModel, order, LANE_WIDTH, RUNNERS_SEPARATION, place.y, _team);
  }
  _frontRunnerIndex = 0;
  // Four runners give the range 0 to 3. None give 0 to -1, which IsOut reads as nobody left. Both
  // indices must be set before PlaceMonster, which derives the monster's position from them.
  _lastRunnerIndex = Count(_runners) - 1;
  if (_run->HasMonster) PlaceMonster(monsterTemplate);
  _scenery.Init();
  CameraOf(_team)->Initialize();
}

void TeamView::PlaceMonster(const Template& monsterTemplate) {
  if (!_monsterInstance) _monsterInstance = monsterTemplate.InstantiateInactive()->Get<Monster>();
  // Layer and position are set while the monster is still inactive, so it does not appear at the
  // place where an earlier run left it.
  _monsterInstance->GetNode()->SetLayerWithDescendants(TeamCamera::LAYER);
  _monsterInstance->GetNode()->SetPosition({0, HeightOf(_team), MonsterRestingZ()});
  _monsterInstance->SetActive(true);
  _monsterInstance->Init(MonsterRestingZ(), _team);
}

void TeamView::Update(bool isPathMoving) {
  UpdatePath(isPathMoving);
  // PassTrap can fell the front runner and advance the index during the loop. Without this copy,
  // runner 1 would count as the front in the same pass in which runner 0 fell.
  const int front = _frontRunnerIndex;
  for (int i = 0; i < Count(_runners); ++i) {
    MeetNextTrap(*_runners[i], i == front);
    PassTrap(*_runners[i]);
  }
  BreakTrapsByContact();
  LeaveThroughExit();
  if (isPathMoving) _scenery.Scroll(FrameStep());
}

void TeamView::Finish(bool hasWon) {
  _runFinished = true;
  _isExitDue = hasWon;
  if (const Ref<Monster> monster = GetMonster()) monster->StopFreeze();
}

void TeamView::Clear() {
  // Delayed skill effects hold references to runners, so they are cancelled before those runners
  // go back to the pool.
  CancelDelayedCalls();
  _runFinished = true;
  _isExitDue = TrapsBreakingDisabled = false;
  _frontRunnerNextTrap = nullptr;
  _frontRunnerIndex = 0;
  _lastRunnerIndex = -1;
  _run = nullptr;
  _path.Clear();
  for (const auto& runner : std::exchange(_runners, {})) GiveBackWithEffects(*runner);
  if (_monsterInstance) _monsterInstance->SetActive(false);
  _scenery.ClearAll();
}

Ref<Runner> TeamView::GetRunner(const std::string& name) const {
  return FirstWhere(_runners, [&](const Ref<Runner>& runner) { return runner->Name == name; });
}

// The instance outlives a run, so the run itself decides whether there is a monster. An inactive
// monster is still returned.
Ref<Monster> TeamView::GetMonster() const { return _run && _run->HasMonster ? _monsterInstance : nullptr; }

void TeamView::UpdatePath(bool isPathMoving) {
  if (isPathMoving) _path.Scroll(FrameStep());
  if (!_runFinished) {
    _path.DropPassed();
    // This has to happen before Grow: a trap taken from the pool again would be back among the
    // path's traps, and a stale reference to it would look current.
    ForgetTrapsThatLeft();
    _path.Grow(_run->HasTraps ? _run->TrapDistanceInterval : 0);
  } else if (std::exchange(_isExitDue, false)) {
    _path.AddExit(*CameraOf(_team)->Camera());
    ForgetTrapsThatLeft();
  }
}

// The pool hands the same trap out again, and it must then count as a new one.
void TeamView::ForgetTrapsThatLeft() {
  const auto forget = [this](Ref<RunTrap>& trap) {
    if (trap && !Contains(_path.Traps(), trap)) trap = nullptr;
  };
  forget(_frontRunnerNextTrap);
  for (const auto& runner : _runners) {
    forget(runner->LastTrapEvaluated);
    forget(runner->LastTrapEncountered);
  }
}

void TeamView::MeetNextTrap(Runner& runner, bool isFront) {
  if (runner.InTransition() || !IsStanding(runner)) return;
  const Ref<RunTrap> trap = _path.NextTrap(ZOf(runner));
  // This runs on every update, and LastTrapEvaluated lets a runner react to a trap just once.
  if (!trap || trap == runner.LastTrapEvaluated) return;
  // With a distance to avoid of 3 and a trap at z 10, a runner at z 7 still waits, and one at 7.1
  // reacts.
  if (ZOf(*trap) - ZOf(runner) >= trap->GetDistanceToAvoid()) return;

  runner.LastTrapEvaluated = trap;
  // During the run the front runner's trap is only reported here, and its reaction comes later
  // through DodgeTrap or the scheduled harm. The others dodge at once, as does the front runner
  // after the finish.
  if (isFront && !_runFinished) {
    _frontRunnerNextTrap = trap;
    Call(_trapEncountered, trap->GetNode(), _team, trap->IsBroken);
  } else if (runner.IsActiveSelf()) {
    runner.DoAvoidTrapAnimation(trap->Type, trap->IsBroken);
  }
}

void TeamView::PassTrap(Runner& runner) {
  const Ref<RunTrap> trap = runner.LastTrapEvaluated;
  if (!trap || trap == runner.LastTrapEncountered || ZOf(runner) <= ZOf(*trap)) return;
  runner.LastTrapEncountered = trap;
  if (_runFinished) return;

  if (std::exchange(runner.DamageSchedulled, false)) {
    runner.DoGetHitAnimation();
    ShowHitParticles(runner);
    OnHit.Raise();
    Call(_damagePeak, _team);
  }
  if (std::exchange(runner.DeathSchedulled, false)) {
    // The monster may have reached a lone runner first.
    if (IsStanding(runner)) FellFrontRunner(runner);
    // Called even if the runner was already down, so whoever scheduled the death still gets its
    // peak.
    Call(_deathPeak, _team);
  }
}

void TeamView::FellFrontRunner(Runner& runner) {
  runner.Die();
  for (const auto& other : _runners) {
    if (IsStanding(*other)) other->DoTransition(0);
  }
  ShowHitParticles(runner);
  // The index advances before the monster moves, because its resting place depends on it. With
  // three runners, front minus last goes from -2 to -1, which brings the monster one separation
  // closer.
  ++_frontRunnerIndex;
  MoveMonsterUp();
}

void TeamView::ShowHitParticles(const Runner& runner) const {
  Take("SmallHit", runner.GetNode()->Position() + Axis::UP * HIT_HEIGHT);
}

void TeamView::BreakTrapsByContact() {
  if (TrapsBreakingDisabled || _frontRunnerIndex >= Count(_runners)) return;
  const Runner& front = *_runners[_frontRunnerIndex];
  // An invincible front runner of the player's team breaks traps from its own position, and the
  // monster's is then not used.
  if (_team == TeamType::PLAYER && front.Invincible > 0) return _path.BreakTrapsTouchedFrom(ZOf(front));
  if (const Ref<Monster> monster = GetMonster()) _path.BreakTrapsTouchedFrom(ZOf(*monster));
}

// Runners would otherwise run on beyond the end of the path.
void TeamView::LeaveThroughExit() {
  const Ref<RunObject> exit = _path.Exit();
  if (!exit) return;
  for (const auto& runner : _runners) {
    // Switched-off runners are skipped, so each one vanishes with a single effect. With the exit
    // at z 4, a runner leaves on reaching 6.6.
    if (!runner->IsActiveSelf() || !IsStanding(*runner) || ZOf(*runner) < ZOf(*exit) + GATE_DEPTH) continue;
    Take("RunnerAppears", runner->GetNode()->Position());
    runner->SetActive(false);
  }
}

void TeamView::SpringTrap() {
  if (_frontRunnerNextTrap) _frontRunnerNextTrap->DoTrapAnimation();
}

void TeamView::DodgeTrap() {
  // The reported trap may have left the path since, and the reference is then null.
  if (IsOut() || !_frontRunnerNextTrap) return;
  FrontRunner()->DoAvoidTrapAnimation(_frontRunnerNextTrap->Type, _frontRunnerNextTrap->IsBroken);
}

void TeamView::ScheduleDamage(AnimationPeak peak) {
  _damagePeak = std::move(peak);
  if (!IsOut()) FrontRunner()->DamageSchedulled = true;
}

void TeamView::ScheduleDeath(AnimationPeak peak) {
  _deathPeak = std::move(peak);
  if (!IsOut()) FrontRunner()->DeathSchedulled = true;
}

void TeamView::HitLastRunner() {
  if (IsOut()) return;
  OnHit.Raise();
  LastRunner()->DoGetHitAnimation();
  ShowHitParticles(*LastRunner());
}

void TeamView::KillLastRunner() {
  if (IsOut()) return;
  OnHit.Raise();
  LastRunner()->Die();
  ShowHitParticles(*LastRunner());
  // Lowered only after the hit is shown, since LastRunner() reads this index, and before the
  // monster moves up to the new last runner.
  --_lastRunnerIndex;
  MoveMonsterUp();
}

void TeamView::MoveMonsterUp() {
  if (const Ref<Monster> monster = GetMonster()) monster->DoTransitionAnimation(MonsterRestingZ());
}

float TeamView::MonsterRestingZ() const {
  // The front place is z 0. With front 0 and last 3, the last runner stands at -3 separations and
  // the monster rests its own distance behind that.
  return (_frontRunnerIndex - _lastRunnerIndex) * RUNNERS_SEPARATION - MONSTER_DISTANCE_TO_LAST_RUNNER;
}

}  // namespace Zund

/*
 * Passes the events of a run to the view and camera of the team concerned, and handles what spans
 * both teams. LoadRun comes first, StartRun then enables updates, FinishRun starts the outros, and
 * ClearAll returns everything to rest. The end of an outro leads, after a delay, to the callback
 * given to FinishRun. The scripted first run hides the monster, brings it in later and counts its
 * attacks to time the skill prompt.
 */
#include "game/runs/view/visualization_3d_controller.h"

#include "game/expeditions/scene/idle_scene_object_pool.h"
#include "game/runners/character/runner.h"
#include "game/runs/cameras/team_camera.h"
#include "game/runs/view/monster.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

constexpr TeamType TEAMS[] = {TeamType::PLAYER, TeamType::ENEMY};
// The end of a path counts as in view from here on.
constexpr float VISIBLE_Z = 10;
constexpr float MUSIC_CROSSFADE_SECONDS = 0.5f;

// The first run's timing, in real seconds
constexpr float MONSTER_APPEARS = 2.8f;
constexpr float MONSTER_STARTS_HUNTING = 0.7f;
constexpr float PROMPT_AFTER_LEAP = 0.22f;

}  // namespace

REGISTER_TYPE(Visualization3DController);

void Visualization3DController::Describe(Fields<Visualization3DController>& fields) {
  using Self = Visualization3DController;
  fields.Optional("DelayAfterWinningRunWithMonster", &Self::DelayAfterWinningRunWithMonster)
      .Optional("DelayAfterWinningRunNoMonster", &Self::DelayAfterWinningRunNoMonster)
      .Optional("DelayAfterLosingRun", &Self::DelayAfterLosingRun)
      .Optional("CameraDamageShakeDuration", &Self::CameraDamageShakeDuration)
      .Optional("CameraDamageShakeFadeDuration", &Self::CameraDamageShakeFadeDuration)
      .Optional("CameraDamageShakeStrength", &Self::CameraDamageShakeStrength)
      .Required("MonsterTemplate", &Self::MonsterTemplate)
      .Required("RunThemes", &Self::RunThemes);
}

void Visualization3DController::OnCreate() {
  // OnUpdate reads _currentRun, which is null until LoadRun, so updates stay off until StartRun.
  SetEnabled(false);
  for (const TeamType team : TEAMS) {
    Listen(ViewOf(team).OnHit, [this, team] {
      CameraOf(team)->Shake(CameraDamageShakeDuration, CameraDamageShakeStrength,
                            CameraDamageShakeFadeDuration);
    });
  }
}

void Visualization3DController::LoadRun(TrapEncountered trapEncountered, std::shared_ptr<RunModel> run) {
  _currentRun = run;
  const RunTheme& theme = ThemeNamed(run->Theme);
  EnemyTeamCamera::Instance->SetActive(run->HasEnemyTeam);
  _player.Load(run, theme, trapEncountered);
  // Without an enemy team this view stays unloaded, which HasEnemyTeam checks before the view is
  // started or updated.
  if (run->HasEnemyTeam) _enemy.Load(run, theme, trapEncountered);
}

// A downloaded table may name a theme that this version lacks; the expedition's own is always loaded.
const RunTheme& Visualization3DController::ThemeNamed(const std::string& name) const {
  auto found = std::ranges::find(RunThemes, name, &RunTheme::Name);
  if (found != RunThemes.end()) return *found;
  Log::Error(fmt::format("There is no run theme '{}'", name));
  found = std::ranges::find(RunThemes, IdleSceneObjectPool::CurrentTheme(), &RunTheme::Name);
  // The order of choice is the named theme, the expedition's, then the first in the list. With an
  // empty list, at(0) throws.
  return found != RunThemes.end() ? *found : RunThemes.at(0);
}

void Visualization3DController::StartRun(const RunTeam& team, const RunTeam& enemyTeam) {
  _player.StartRun(team, *MonsterTemplate.Get());
  if (HasEnemyTeam()) _enemy.StartRun(enemyTeam, *MonsterTemplate.Get());
  SetEnabled(true);
}

void Visualization3DController::OnUpdate() {
  _player.Update(IsPathMoving(TeamType::PLAYER));
  if (HasEnemyTeam()) _enemy.Update(IsPathMoving(TeamType::ENEMY));
}

void Visualization3DController::FinishRun(RunState state, Action finished) {
  // Stored before any outro starts, because the end of an outro leads to this callback.
  _finishRunCallback = std::move(finished);
  _player.Finish(state == RunState::PLAYER_WON);
  // This also runs when the enemy view has no run: GetMonster then returns null and only flags are
  // set.
  _enemy.Finish(state == RunState::ENEMY_WON);

  const bool won = HasPlayerWon(state);
  AudioManager::Play(won ? "trig_mapareaunlock_sting" : "fail_screen_wipe", false, RUN_SOUNDS);
  // A developer can have an enemy lose that is not there, and the run must still end.
  if (!won || HasEnemyTeam() || state == RunState::ENEMY_LOST) {
    CameraOf(won ? TeamType::ENEMY : TeamType::PLAYER)->PlayLosingOutro(Guard([this] { OnOutroFinished(); }));
  }
  if (state == RunState::PLAYER_WON) PlayWinningOutro(TeamType::PLAYER);
  if (state == RunState::ENEMY_WON) PlayWinningOutro(TeamType::ENEMY);
}

void Visualization3DController::PlayWinningOutro(TeamType team) {
  const Action finished = Guard([this] { OnOutroFinished(); });
  // While the winner's path is still moving towards its last object, the outro is scheduled
  // instead of played at once.
  if (IsPathMoving(team)) return CameraOf(team)->SchedulleWinningOutro(finished);
  CameraOf(team)->PlayWinningOutro(finished);
}

// Of two outros, the first to end finishes the run.
void Visualization3DController::OnOutroFinished() {
  AudioManager::PlayWithCrossfade("trig_race_loop_v3", true, RUN_SOUNDS, MUSIC_CROSSFADE_SECONDS);
  // The exchange empties the stored callback, so the delayed call of a second outro has no finish
  // left to report.
  AfterReal(DelayAfterOutro(), [this] { Call(std::exchange(_finishRunCallback, {})); });
}

float Visualization3DController::DelayAfterOutro() const {
  const RunState state = RunController::Instance->State();
  // With the default values a loss waits 1 second, a win with a monster 4 and a win without one 2.
  // A state that is neither won nor lost does not wait.
  if (HasPlayerLost(state)) return DelayAfterLosingRun;
  if (!HasPlayerWon(state)) return 0;
  return _currentRun->HasMonster ? DelayAfterWinningRunWithMonster : DelayAfterWinningRunNoMonster;
}

void Visualization3DController::ClearAll() {
  SetEnabled(false);
  // Routines and delayed calls stop before the views are cleared. BringInMonster would otherwise
  // wake up and use a monster that GetMonster no longer returns.
  StopAllRoutines();
  CancelDelayedCalls();
  StopListening(RunController::OnSkillExecuted);
  _finishRunCallback = {};
  _pauseCameraSchedulled = 0;
  for (const TeamType team : TEAMS) {
    ViewOf(team).Clear();
    CameraOf(team)->ResetForRun();
  }
}

void Visualization3DController::StartFirstRunSequence() {
  if (_player.GetMonster()) Start(BringInMonster());
}

Routine Visualization3DController::BringInMonster() {
  _player.GetMonster()->SetActive(false);
  // GetMonster still returns the hidden monster, and traps would break at its position, so contact
  // breaking is off until it appears.
  SetTrapsBreaking(false);
  co_await RealSeconds(MONSTER_APPEARS);
  _player.GetMonster()->SetActive(true);
  SetTrapsBreaking(true);
  _player.MoveMonsterUp();
  co_await RealSeconds(MONSTER_STARTS_HUNTING);
  RunController::Instance->MonsterDisabled = false;
  // The next attack is now number 1. Setting this only after the wait keeps the count at 0 until
  // the monster is enabled.
  _pauseCameraSchedulled = 1;
}

void Visualization3DController::SetTrapsBreaking(bool enabled) {
  _player.TrapsBreakingDisabled = _enemy.TrapsBreakingDisabled = !enabled;
}

void Visualization3DController::PromptForSkill() {
  Listen(RunController::OnSkillExecuted, &Visualization3DController::OnFirstRunSkillExecuted);
  OnSkillTutorial.Raise();
}

void Visualization3DController::OnFirstRunSkillExecuted() {
  // Shares the resuming and the unsubscribing, so one skill triggers this just once.
  OnSecondRunSkillExecuted();
  PlayerTeamCamera::Instance->DisableBackwardsCamera();
  SetTrapsBreaking(true);
}

void Visualization3DController::ResumeAtNextSkill() {
  Listen(RunController::OnSkillExecuted, &Visualization3DController::OnSecondRunSkillExecuted);
}

void Visualization3DController::OnSecondRunSkillExecuted() {
  RunController::Instance->ResumeScene();
  StopListening(RunController::OnSkillExecuted);
}

void Visualization3DController::DoMonsterAttack(TeamType team, AnimationPeak peak) {
  const Ref<Monster> monster = ViewOf(team).GetMonster();
  if (!monster) return;
  monster->DoAttackAnimation(std::move(peak), team);
  // The test comes before the increment. From 1, the first attack only raises the count to 2; the
  // second finds 2, schedules the prompt and leaves 3, so later attacks do not prompt. Outside the
  // first run the count stays 0.
  if (IsPauseCameraSchedulled()) AfterReal(PROMPT_AFTER_LEAP, [this] { PromptForSkill(); });
  if (_pauseCameraSchedulled > 0) ++_pauseCameraSchedulled;
}

void Visualization3DController::DoFrontRunnerDodge(AnimationPeak peak, TeamType team) {
  ViewOf(team).DodgeTrap();
  // A dodge peaks immediately, unlike damage and death, whose peaks wait until the runner has
  // passed the trap.
  Call(std::move(peak), team);
}

void Visualization3DController::SkillExecuted(const std::string& skillName, const std::string& runnerName,
                                              TeamType team, const std::optional<SkillResult>& result) {
  // A skill without a result is shown with an empty target list, so the caster still charges but a
  // heal flashes on nobody.
  ViewOf(team).ShowSkill(skillName, runnerName, result.value_or(SkillResult{}).Targets);
}

void Visualization3DController::PartyBuffDeactivated(const Buff& buff, TeamType team) {
  if (buff.Name == "Invisibility") ViewOf(team).EndInvisibility();
}

void Visualization3DController::RunnerBuffDeactivated(const Buff& buff, const std::string& runnerName,
                                                      TeamType team) {
  if (buff.Name == "Spotter") ViewOf(team).EndSpotter(runnerName);
}

Ref<Runner> Visualization3DController::GetRunner(const std::string& runnerName, TeamType team) const {
  return ViewOf(team).GetRunner(runnerName);
}

Ref<Node> Visualization3DController::GetRunnerPositionTransform(const std::string& runnerName,
                                                                TeamType team) const {
  const Ref<Runner> runner = GetRunner(runnerName, team);
  // An unknown runner name gives null.
  return runner ? runner->PositionTransform : nullptr;
}

bool Visualization3DController::IsPathMoving(TeamType team) const {
  const RunState state = RunController::Instance->State();
  // After the player has won, a path rolls on until its last object is below z 0: at 3 or exactly
  // 0 it still moves, at -0.1 it stops. In other states than these two it stands still.
  return state == RunState::RUNNING || (state == RunState::PLAYER_WON && !IsLastObjectCentered(team));
}

bool Visualization3DController::IsLastObjectVisible(TeamType team) const {
  return LastObjectZPosition(team) < VISIBLE_Z;
}

}  // namespace Zund

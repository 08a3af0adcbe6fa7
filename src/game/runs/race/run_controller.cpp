/*
 * Takes a run through setup, start, result and exit, and opens the screen that belongs to each
 * stage. LoadRun prepares the run, StartRun accepts only a prepared one, and OnFinishRun pays and
 * reports according to the state the race ended in. Most steps depend on _runState and
 * _currentRun, and ClearAll resets both together with the teams, their buffs and the race routine.
 * Whatever needs the old run therefore has to happen before ClearAll. Screens are filled in
 * callbacks, which may run after the method that asked for them has returned.
 */
#include "game/runs/race/run_controller.h"

#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/cameras/team_camera.h"
#include "game/runs/definitions/challenge_model.h"
#include "game/runs/hud/run_dialog.h"
#include "game/runs/ladder/challenge_ladder_dialog.h"
#include "game/runs/race/run_visualization.h"
#include "game/runs/result/game_over_dialog.h"
#include "game/runs/setup/run_setup_dialog.h"
#include "game/runs/skills/run_skill_model.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "platform/window/device.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/services/analytics/analytics_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

namespace {

constexpr char IDLE_MUSIC[] = "trig_idlestate_loop";
constexpr char SETUP_MUSIC[] = "trig_setup_loop_v3";
constexpr char RACE_MUSIC[] = "trig_race_loop_v3";
constexpr float MUSIC_FADE_SECONDS = 3;

// A null run gives a null cast, so it counts as no challenge.
bool IsChallenge(const std::shared_ptr<RunModel>& run) { return dynamic_cast<ChallengeModel*>(run.get()); }

// Counters belong to a game mode. Reading and writing both use the current one, so a value is
// found again only in the mode that stored it.
void SetCounter(const std::string& key, int value) {
  PlayerManager::Instance->SetCounter(key, value, GameModeManager::CurrentGameMode());
}

int GetCounter(const std::string& key) {
  return PlayerManager::Instance->GetCounter(key, GameModeManager::CurrentGameMode());
}

// Calls `arrived` once the expedition screen has been refreshed, whether it had to be opened or
// was showing already.
void ReturnToExpedition(Action arrived) {
  const auto load = [](const Ref<PanelGameObject>& panel) {
    panel->Get<ExpeditionDialog>()->PopulateDialog({});
  };
  // The site is looked up now and kept, so the refresh works with the one that applied on leaving
  // the run, however late the screen opens.
  const auto refresh = [arrived, site = RunHelper::SiteToUnlock()](const Ref<PanelGameObject>& panel) {
    panel->Get<ExpeditionDialog>()->RefreshAfterRun(site);
    arrived();
  };
  // A panel that is showing already would run neither action.
  if (const Ref<ExpeditionDialog> screen = ExpeditionDialog::Instance;
      screen && screen->IsActiveInHierarchy())
    return refresh(screen->Get<PanelGameObject>());
  PanelsEvents::ShowPanel(ExpeditionDialog::PANEL, PanelBehavior::ClearStack, load, refresh);
}

}  // namespace

REGISTER_TYPE(RunController);

void RunController::Describe(Fields<RunController>& fields) {
  fields.Base<ILoadable>()
      .Optional("Visualization", &RunController::Visualization)
      .Optional("TrapsDisabled", &RunController::TrapsDisabled)
      .Optional("MonsterDisabled", &RunController::MonsterDisabled);
}

// Picks up the active run but leaves the state at NONE, so StartRun and ExitRun do nothing until
// LoadRun has prepared it.
void RunController::StartLoading() {
  _runState = RunState::NONE;
  _currentRun = RunHelper::ActiveRun();
  RunDangers = ConfigHelper::LoadConfig<RunDangersModel>(RunDangersModel::TABLE);
  FinishedLoading(true);
}

void RunController::LoadRun() {
  // Has to come before the run is assigned, because it sets _currentRun to null.
  ClearAll();
  Visualization->Initialize();
  _runState = RunState::PREPARATIION;
  _currentRun = RunHelper::ActiveRun();
  // The rivals' health is worked out from _currentRun, so they are created after it is set.
  if (_currentRun->HasEnemyTeam) CreateEnemyTeam();
  Visualization->LoadRun(Guard(&RunController::OnTrapEncountered), _currentRun);
  AudioManager::PlayWithCrossfade(SETUP_MUSIC, true, RUN_SOUNDS, MUSIC_FADE_SECONDS);

  const auto fill = [](const Ref<PanelGameObject>& panel) {
    panel->Get<RunSetupDialog>()->Populate(RunHelper::ActiveRun());
    if (ZundLoadingScreenManager::Instance) ZundLoadingScreenManager::Instance->ToggleBackground(false);
    // Raised only when the setup screen has been filled, so listeners can count on it being there.
    OnRunLoaded.Raise();
  };
  PanelsEvents::ShowPanel("RunSetupDialog", PanelBehavior::ClearStack, {}, Guard(fill), RUN_PANELS);
}

// A downloaded table may name a runner that the roster lacks. The setup must open all the same, as the
// screen that led here is closing.
void RunController::CreateEnemyTeam() {
  // An unknown name is logged and skipped, so three rivals of whom one is unknown race as two.
  for (const auto& enemy : _currentRun->EnemyRunners()) {
    if (RunnersManager::Instance->GetRunnerModel(enemy->RunnerName)) {
      EnemyTeam.push_back(CreateRunRunner(enemy, TeamType::ENEMY));
    } else {
      Log::Error(fmt::format("Run {} names the unknown rival '{}'", _currentRun->Id, enemy->RunnerName));
    }
  }
}

// Needs _currentRun, as a runner's health depends on the run as well as on its roster entry.
std::shared_ptr<RunRunnerModel> RunController::CreateRunRunner(
    const std::shared_ptr<RunnerUserModel>& userRunner, TeamType team) const {
  const RunnersManager& roster = *RunnersManager::Instance;
  const std::string& name = userRunner->RunnerName;
  auto runner = std::make_shared<RunRunnerModel>();
  runner->RunnerModel = roster.GetRunnerModel(name);
  runner->RunnerUserModel = userRunner;
  runner->TeamType = team;
  runner->Hp = runner->MaxHp = roster.GetHpForRun(name, userRunner, *_currentRun);
  // A runner without a skill keeps the model's default cooldown.
  if (const auto skill = roster.GetSkill1(name))
    runner->SkillMaxCooldown = skill->GetCooldown(userRunner, roster.GetSkill1Rank(name));
  return runner;
}

void RunController::StartRun(const UserRunnerList& runners) {
  // The state changes just below, so a second call for the same run does nothing and cannot add
  // the team twice.
  if (_runState != RunState::PREPARATIION || !_currentRun) return;
  _updateGoal = true;
  _runState = RunState::RUNNING;
  _lastRunTime = Time::Game();
  // The team has to be complete before LineUp, which takes its size and speed from it.
  for (const auto& runner : runners) Team.push_back(CreateRunRunner(runner, TeamType::PLAYER));
  LineUp(TeamType::PLAYER);
  LineUp(TeamType::ENEMY);
  _teamDodgeOdds = GetDodgeOdds(TeamType::PLAYER);
  OnRunStarted.Raise();
  Visualization->StartRun(Team, EnemyTeam);
  PlayIntro(TeamType::PLAYER);

  // The state is RUNNING already, but the race routine starts only when this screen is up and
  // filled.
  const auto begin = [this](RunDialog& dialog) {
    if (Team.empty()) return;  // The run was left while this screen waited its turn.
    dialog.Populate(_currentRun);
    if (_currentRun->HasEnemyTeam) PlayIntro(TeamType::ENEMY);
    AudioManager::PlayWithFadeIn(RACE_MUSIC, RUN_SOUNDS, MUSIC_FADE_SECONDS, true);
    // Kept in a field so that ClearAll can stop it.
    _runRoutine = Start(Run());
  };
  PanelsEvents::Show<RunDialog>(*this, "RunDialog", PanelBehavior::ClearStack, begin, RUN_PANELS);
}

void RunController::LineUp(TeamType team) {
  // Assigns a whole new set of parameters, so members not named here return to their defaults and
  // nothing carries over from an earlier run. A team of four gets a LastRunnerIndex of 3, an empty
  // one -1.
  ParamsOf(team) = {
      .LastRunnerIndex = Count(TeamOf(team)) - 1,
      .RealMonsterDamageInterval = MonsterInterval(GetTeamSpeedInRun(TeamOf(team), BuffsOf(team))),
  };
  // Cooldowns count from the line-up, the same moment for the whole team.
  for (const auto& runner : TeamOf(team)) runner->SkillCooldownStartTime = Time::Game();
}

void RunController::PlayIntro(TeamType team) {
  // A run may have no rivals, and front() on an empty team is undefined.
  if (TeamOf(team).empty()) return;
  const Ref<Node> leader = Visualization->GetRunnerPositionTransform(TeamOf(team).front()->Name(), team);
  CameraOf(team)->PlayIntro(
      leader, Guard([this, team] { CameraOf(team)->SetVirtualCamera(Count(TeamOf(team)) - 1); }));
}

void RunController::ExitRun(Action callback) {
  if (!_currentRun || _runState == RunState::NONE) return;
  TrackRun("LEFT");
  // The state tells which music is playing, so this has to precede ClearAll, which resets it.
  AudioManager::StopWithFadeOut(_runState == RunState::PREPARATIION ? SETUP_MUSIC : RACE_MUSIC, RUN_SOUNDS,
                                MUSIC_FADE_SECONDS);
  AudioManager::PlayWithCrossfade(IDLE_MUSIC, true, 0, MUSIC_FADE_SECONDS);
  // Remembered here because ClearAll drops the run.
  const bool wasChallenge = IsChallenge(_currentRun);
  ClearAll();

  // The caller's callback runs before OnRunExit is raised, so its work is done by the time
  // listeners hear of the exit.
  const auto leave = [callback = std::move(callback)] {
    Call(callback);
    OnRunExit.Raise();
  };
  // A challenge leaves at once after refreshing the ladder, if there is one. Any other run leaves
  // when the expedition screen has been refreshed.
  if (wasChallenge) {
    if (ChallengeLadderDialog::Instance) ChallengeLadderDialog::Instance->Populate();
    return leave();
  }
  ReturnToExpedition(leave);
}

void RunController::ReloadRun() { LoadRun(); }

void RunController::ClearAll() {
  // Stopped first, so that the race does not go on with emptied teams.
  _runRoutine.Stop();
  _runState = RunState::NONE;
  _forceState = false;
  _currentRun = nullptr;
  Team.clear();
  EnemyTeam.clear();
  for (const TeamType team : {TeamType::PLAYER, TeamType::ENEMY}) {
    BuffsOf(team).clear();
    ParamsOf(team).SkillsExecutionList.clear();
  }
  Visualization->ClearAll();
}

void RunController::PauseScene() {
  Platform::Device::Current().SetKeepAwake(true);
  Time::SetScale(0);
  _updateGoal = false;
}

// Sets the time scale to 1 outright, so pauses do not nest: one call ends them however often
// PauseScene was called.
void RunController::ResumeScene() {
  Platform::Device::Current().SetKeepAwake(false);
  Time::SetScale(1);
  _updateGoal = true;
}

// The share of the monster's interval that has passed: a timer of 3 in an interval of 12 gives
// 0.25. An interval of zero or less gives 0 instead of a division by zero.
double RunController::TeamMonsterTimer() const {
  const double interval = _teamParams.RealMonsterDamageInterval;
  return interval > 0 ? _teamParams.MonsterTimer / interval : 0;
}

int RunController::CountAlive(TeamType team) const {
  return static_cast<int>(std::ranges::count_if(TeamOf(team), &RunRunnerModel::IsAlive));
}

std::shared_ptr<RunRunnerModel> RunController::GetRunRunner(std::string_view runnerName,
                                                            TeamType team) const {
  return FirstWhere(TeamOf(team), [&](const auto& runner) { return runner->Name() == runnerName; });
}

Ref<Runner> RunController::GetVisualizationRunner(const std::string& runnerName, TeamType team) const {
  return Visualization->GetRunner(runnerName, team);
}

Ref<Node> RunController::GetVisualizationRunnerPositionTransform(const std::string& runnerName,
                                                                 TeamType team) const {
  return Visualization->GetRunnerPositionTransform(runnerName, team);
}

// Reads _currentRun and Team, so it has to be called before ClearAll.
void RunController::TrackRun(const char* result) const {
  const std::string site = RunHelper::SiteToUnlock();
  AnalyticsData data{{"RegionId", 1},
                     {"UnlockingSite", site.empty() ? "null" : site},
                     {"ExpeditionId", _currentRun->Expedition},
                     {"MissionId", _currentRun->Id},
                     {"Result", result}};
  // Names count from 1: Team[0] is reported as "Runner1".
  for (int i = 0; i < Count(Team); ++i) data[fmt::format("Runner{}", i + 1)] = Team[i]->Name();
  AnalyticsManager::TrackCustomEvent("MissionRun", data);
}

void RunController::OnFinishRun() {
  // Copied so that OnRunFinished reports the outcome this method acted on, even if a step below
  // changes _runState.
  const RunState state = _runState;
  if (HasPlayerWon(state)) {
    TrackRun("WON");
    PlayerWon();
    // What the win paid outlasts a crash on the result screen, as it would outlast a quit.
    PlayerManager::Instance->SaveLocalFile();
  } else if (HasPlayerLost(state)) {
    TrackRun("LOST");
    // Without this, the count from an earlier win would still stand after a loss.
    SetCounter(ChallengeModel::LAST_EARNED_STARS_COUNTER, 0);
    ShowGameOverDialog();
  } else {
    return;  // The run was cleared during its outro.
  }
  OnRunFinished.Raise(state);
  PlayerManager::Instance->SetFlag("FirstRun", false, GameModeManager::CurrentGameMode());
}

void RunController::PlayerWon() {
  if (IsChallenge(_currentRun)) {
    // The star counters are up to date before the reward calls below run.
    RecordStars();
    const RunHelper::Reward reward = RunHelper::HandleRunWon();
    return ShowGameOverDialog(reward, RunHelper::GetChallengeGlobalReward());
  }
  const RunHelper::Reward reward = RunHelper::HandleRunWon();
  if (!reward) return ShowGameOverDialog();
  // The result screen waits until the chest has been shown. A win that pays nothing goes straight
  // to it.
  RewardsHelper::ShowChestReward(*reward, Guard([this] { ShowGameOverDialog(); }), true);
}

// One star for each survivor, up to the maximum: with a maximum of three, two survivors give 2 and
// five give 3. Without a win it is 0, however many are alive.
int RunController::StarsEarned() const {
  return HasPlayerWon(_runState) ? std::min(CountAlive(TeamType::PLAYER), ChallengeModel::MAX_STARS) : 0;
}

// The best count is kept, so that no star is paid for twice.
void RunController::RecordStars() {
  // The static cast relies on the caller having checked that the run is a challenge.
  const std::string counter = static_cast<const ChallengeModel&>(*_currentRun).StarsCounter();
  const int previous = GetCounter(counter);
  // With a best of 2, a result of 3 gains 1 and raises the total by 1. A result of 1 gains 0 and
  // leaves the best at 2.
  const int gained = std::max(StarsEarned() - previous, 0);
  SetCounter(counter, previous + gained);
  SetCounter(ChallengeModel::TOTAL_STARS_COUNTER, GetCounter(ChallengeModel::TOTAL_STARS_COUNTER) + gained);
  SetCounter(ChallengeModel::LAST_EARNED_STARS_COUNTER, gained);
  // The result screen counts the reward up.
  if (gained > 0) IdleSceneTopDialog::Instance->SoftLabel->DisableAutoUpdate();
}

void RunController::ShowGameOverDialog(RunHelper::Reward reward, RunHelper::Reward globalReward) {
  // Stars and run are captured now, as the panel may open later. The shared pointer keeps the run
  // alive even if ClearAll drops it meanwhile.
  const auto fill = [stars = StarsEarned(), run = _currentRun, reward,
                     globalReward](const Ref<PanelGameObject>& panel) {
    panel->Get<GameOverDialog>()->Populate(stars, run, RunDialog::Instance->RunnerGridItems, reward,
                                           globalReward);
  };
  PanelsEvents::ShowPanel("GameOverDialog", PanelBehavior::KeepActive, {}, Guard(fill), RUN_PANELS);
}

void RunController::ForceState(RunState state) {
  // Only a race under way can be forced, so an outcome already reached is not replaced.
  if (_runState != RunState::RUNNING) return;
  _runState = state;
  _forceState = true;
}

// Takes a pointer to a member, so one method can flip whichever bool of the run it is given. It
// works only during setup, and fills the setup screen again to show the change.
void RunController::Toggle(bool RunModel::* feature) {
  if (_runState != RunState::PREPARATIION || !_currentRun) return;
  bool& isOn = (*_currentRun).*feature;
  isOn = !isOn;
  if (RunSetupDialog::Instance) RunSetupDialog::Instance->Populate(_currentRun);
}

}  // namespace Zund

#pragma once

#include "game/runs/race/run_runner_model.h"
#include "game/runs/run_helper.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

class Runner;
class RunVisualization;

// Owns the run being played: loads the one stored in RunHelper into the team setup, steps the race, hands
// the outcome to the result screen and clears up. It shows nothing itself: that is left to its view and to
// the listeners of its events.
class RunController final : public LoadableSingleton<RunController> {
 public:
  using RunState = Zund::RunState;
  using TeamType = Zund::TeamType;

  struct ColorConfiguration {
    static void Describe(Fields<ColorConfiguration>& fields);

    float Hue = 0;
    float Brightness = 0;
    float Contrast = 1;
    float Saturation = 1;
  };

  // How fast the view scrolls the path. It has no part in the race's arithmetic.
  static constexpr float RUNNERS_SPEED = 5;

  // Once the setup screen is shown and filled.
  static inline Event<> OnRunLoaded;
  static inline Event<> OnRunStarted;
  static inline Event<RunState> OnRunFinished;
  static inline Event<> OnRunExit;

  // The texts below are runner names, but for OnSkillExecuted's first, which is the skill's.
  static inline Event<std::string, std::string, TeamType> OnSkillExecuted;
  static inline Event<std::shared_ptr<Buff>, std::string, TeamType> OnRunnerBuffActivated;
  static inline Event<std::shared_ptr<Buff>, std::string, TeamType> OnRunnerBuffDeactivated;
  static inline Event<std::shared_ptr<Buff>, TeamType> OnPartyBuffActivated;
  static inline Event<std::shared_ptr<Buff>, TeamType> OnPartyBuffDeactivated;
  static inline Event<float, std::string> OnRunnerCooldownReduced;
  static inline Event<float, TeamType> OnProgressIncremented;
  static inline Event<float, TeamType> OnMonsterAttackDelayIncremented;
  static inline Event<double, std::string, TeamType> OnRunnerHealed;
  // The change of health: negative, or 0 when nothing was taken.
  static inline Event<double, std::string, TeamType> OnRunnerDamaged;
  static inline Event<std::string, TeamType> OnRunnerDead;
  // The trap, and whether the front runner came to no harm.
  static inline Event<Ref<Node>, bool, TeamType> OnTrapResolved;

  static void Describe(Fields<RunController>& fields);
  void StartLoading() override;

  // The course of a run

  // Opens the team setup for RunHelper's run.
  void LoadRun();
  // Takes the team front runner first. Only during the setup.
  void StartRun(const UserRunnerList& runners);
  // Returns to the ladder or the expedition; the callback closes the run's own screens. Does nothing
  // without a run.
  void ExitRun(Action callback);
  void ReloadRun();
  void ClearAll();
  void PauseScene();
  void ResumeScene();

  // How it stands

  RunState State() const { return _runState; }
  // Null outside a run.
  const std::shared_ptr<RunModel>& CurrentRun() const { return _currentRun; }
  double TargetMeters() const { return _currentRun ? _currentRun->TargetMeters : 0; }
  int TrapDistanceInterval() const { return _currentRun ? _currentRun->TrapDistanceInterval : 0; }
  double CurrentTeamMeters() const { return _teamParams.CurrentMeters; }
  double CurrentEnemyTeamMeters() const { return _enemyParams.CurrentMeters; }
  // 0 just after an attack on the player's team and 1 at the next; below 0 while the monster is frozen.
  double TeamMonsterTimer() const;
  const RunTeam& TeamOf(TeamType team) const { return team == TeamType::PLAYER ? Team : EnemyTeam; }
  int CountAlive(TeamType team) const;
  // Null, or false, when the team has no runner of that name.
  std::shared_ptr<RunRunnerModel> GetRunRunner(std::string_view runnerName, TeamType team) const;
  Ref<Runner> GetVisualizationRunner(const std::string& runnerName, TeamType team) const;
  Ref<Node> GetVisualizationRunnerPositionTransform(const std::string& runnerName, TeamType team) const;

  // Speeds in metres a second: with buffs, and a team's without. The dead still count.

  double GetRunnerSpeedInRun(const RunRunnerModel& runner) const;
  double GetTeamSpeedInRun(const RunTeam& team, const BuffList& partyBuffs) const;
  double GetTeamSpeed(TeamType team) const;
  double GetDodgeOdds(TeamType team) const;

  // The race, one step a frame until there is a result. StartRun starts it once its screen is there.
  Routine Run();

  // What skills do

  // Fires the skill of one of the player's runners at once.
  void ExecuteRunnerSkill(const std::string& runnerName);
  // A party buff goes to the team; any other is shared by the targets.
  void AddBuff(const std::shared_ptr<Buff>& buff, bool isPartyBuff, const RunTeam& targets,
               TeamType targetTeam);
  void ReduceCooldown(float seconds, const RunTeam& targets);
  void IncrementProgress(float meters, TeamType team);
  void Heal(double points, const RunTeam& targets, TeamType team);
  // A runner left at 0 stays in the race until a trap or the monster meets it.
  void Damage(double points, const RunTeam& targets, TeamType team);
  void FreezeMonster(float seconds, TeamType team);
  void DestroyTraps(int count, TeamType team);

  // For developers: the first two groups act in a race, the toggles during the setup

  void ForcePlayerWinsGame() { ForceState(RunState::PLAYER_WON); }
  void ForcePlayerLosesGame() { ForceState(RunState::PLAYER_LOST); }
  void ForceEnemyWinsGame() { ForceState(RunState::ENEMY_WON); }
  void ForceEnemyLosesGame() { ForceState(RunState::ENEMY_LOST); }
  void KillFirstRunner(TeamType team);
  void KillLastRunner(TeamType team);
  void ToggleMonster() { Toggle(&RunModel::HasMonster); }
  void ToggleEnemyTeam() { Toggle(&RunModel::HasEnemyTeam); }
  void ToggleTraps() { Toggle(&RunModel::HasTraps); }

  Ref<RunVisualization> Visualization;
  RunTeam Team;
  BuffList TeamBuffs;
  RunTeam EnemyTeam;
  BuffList EnemyBuffs;
  std::shared_ptr<RunDangersModel> RunDangers;
  // Every trap counts as dodged.
  bool TrapsDisabled = false;
  // The monsters' timers stand still.
  bool MonsterDisabled = false;

 private:
  // The runners from the front index to the last, both included, are still in the race.
  struct TeamRunParameters {
    bool IsOut() const { return LastRunnerIndex < FrontRunnerIndex; }

    int FrontRunnerIndex = 0;
    int LastRunnerIndex = -1;
    double MonsterTimer = 0;
    double RealMonsterDamageInterval = 0;
    double CurrentMeters = 0;
    double LastTrapDamage = 0;
    // The view has been told that the front runner dies at the trap ahead.
    bool FrontRunnerFalls = false;
    // Her health before the trap at which she falls.
    double HpBeforeFall = 0;
    // The indexes of the runners whose skills fire in this step.
    std::vector<int> SkillsExecutionList;
  };

  TeamRunParameters& ParamsOf(TeamType team) { return team == TeamType::PLAYER ? _teamParams : _enemyParams; }
  BuffList& BuffsOf(TeamType team) { return team == TeamType::PLAYER ? TeamBuffs : EnemyBuffs; }

  // run_controller.cpp
  void CreateEnemyTeam();
  std::shared_ptr<RunRunnerModel> CreateRunRunner(const std::shared_ptr<RunnerUserModel>& userRunner,
                                                  TeamType team) const;
  void LineUp(TeamType team);
  void PlayIntro(TeamType team);
  void TrackRun(const char* result) const;
  void OnFinishRun();
  void PlayerWon();
  int StarsEarned() const;
  void RecordStars();
  void ShowGameOverDialog(RunHelper::Reward reward = {}, RunHelper::Reward globalReward = {});
  void ForceState(RunState state);
  void Toggle(bool RunModel::* feature);

  // run_controller_race.cpp
  void RunCoreLoop();
  double Advance(TeamType team);
  void CalculateRunState();
  double MonsterInterval(double teamSpeedInRun) const;
  void HandleMonster(TeamType team, double teamSpeedInRun);
  bool IsRacing(TeamType team);
  bool HasCrossedTheLine(TeamType team);
  void SpareAtTheLine(TeamType team);
  void OnMonsterAttackAnimationPeak(TeamType team);
  void OnTrapEncountered(const Ref<Node>& trap, TeamType team, bool isBroken);
  bool SpringTrap(TeamType team, bool isBroken);
  void FellFrontRunner(TeamType team, double hpBefore);
  void OnTrapDodgeAnimationPeak(TeamType /*team*/) {}
  void OnTrapHitAnimationPeak(TeamType team);
  void ReportDeath(TeamType team, int index);

  // run_controller_skills.cpp
  void CheckSkills(TeamType team);
  void ApplySkill(RunRunnerModel& runner);
  void RemoveInactiveTemporaryBuffs(TeamType team);

  std::shared_ptr<RunModel> _currentRun;
  RunState _runState = RunState::PREPARATIION;
  TeamRunParameters _teamParams;
  TeamRunParameters _enemyParams;
  // The player's, fixed at the start, and used for both teams.
  double _teamDodgeOdds = 0;
  double _lastRunTime = 0;
  bool _updateGoal = false;
  bool _forceState = false;
  RoutineHandle _runRoutine;
};

}  // namespace Zund

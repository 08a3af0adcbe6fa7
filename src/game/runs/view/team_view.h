#pragma once

#include "game/runs/race/run_visualization.h"
#include "game/runs/view/path/run_path.h"
#include "game/runs/view/scenery/visualization_3d_environment_controller.h"

namespace Engine {
class Template;
}

namespace Zund {

class Monster;

// What the 3D view shows of one team: its path and scenery, its runners and the monster behind them.
class TeamView final : public Owner {
 public:
  using AnimationPeak = RunVisualization::AnimationPeak;

  explicit TeamView(TeamType team) : _team(team), _path(team), _scenery(team) {}

  // A runner has been hit, which shakes the camera.
  Event<> OnHit;

  // The course of a run

  void Load(std::shared_ptr<RunModel> run, const RunTheme& theme,
            RunVisualization::TrapEncountered trapEncountered);
  void StartRun(const RunTeam& runners, const Template& monsterTemplate);
  void Update(bool isPathMoving);
  // From now on no trap is reported and no scheduled harm is shown. The winner's path gets an exit.
  void Finish(bool hasWon);
  void Clear();
  bool IsLoaded() const { return _run != nullptr; }

  // Its members; false when there is no such one

  Ref<Runner> GetRunner(const std::string& name) const;
  Ref<Runner> FrontRunner() const { return IsOut() ? nullptr : _runners[_frontRunnerIndex]; }
  Ref<Runner> LastRunner() const { return IsOut() ? nullptr : _runners[_lastRunnerIndex]; }
  Ref<Monster> GetMonster() const;
  const RunPath& Path() const { return _path; }

  // The trap last reported

  void SpringTrap();
  void DodgeTrap();
  // These are shown, and peak, when the front runner passes it.
  void ScheduleDamage(AnimationPeak peak);
  void ScheduleDeath(AnimationPeak peak);

  // The monster's doing

  void HitLastRunner();
  void KillLastRunner();
  void MoveMonsterUp();

  // Skills, in team_view_skills.cpp

  void ShowSkill(const std::string& skillName, const std::string& runnerName,
                 const std::vector<std::string>& targets);
  void EndInvisibility();
  void EndSpotter(const std::string& runnerName);
  void DestroyTraps(int count);

  // Nothing breaks a trap by running into it.
  bool TrapsBreakingDisabled = false;

 private:
  bool IsOut() const { return _lastRunnerIndex < _frontRunnerIndex; }
  float MonsterRestingZ() const;
  void PlaceMonster(const Template& monsterTemplate);
  void UpdatePath(bool isPathMoving);
  void ForgetTrapsThatLeft();
  void MeetNextTrap(Runner& runner, bool isFront);
  void PassTrap(Runner& runner);
  void FellFrontRunner(Runner& runner);
  void ShowHitParticles(const Runner& runner) const;
  void BreakTrapsByContact();
  void LeaveThroughExit();
  std::vector<Ref<Runner>> RunnersNamed(const std::vector<std::string>& names) const;
  RoutineHandle ProtectAfterCharge(std::vector<Ref<Runner>> runners);

  TeamType _team;
  RunPath _path;
  Visualization3DEnvironmentController _scenery;
  std::shared_ptr<RunModel> _run;
  RunVisualization::TrapEncountered _trapEncountered;

  // In team order; those from the front index to the last are still in the race.
  std::vector<Ref<Runner>> _runners;
  int _frontRunnerIndex = 0;
  int _lastRunnerIndex = -1;
  // Made once, and hidden between runs.
  Ref<Monster> _monsterInstance;

  Ref<RunTrap> _frontRunnerNextTrap;
  AnimationPeak _damagePeak;
  AnimationPeak _deathPeak;
  RoutineHandle _invisibilityVFXDelayedCall;
  RoutineHandle _spotterVFXDelayedCall;
  bool _runFinished = false;
  bool _isExitDue = false;
};

}  // namespace Zund
